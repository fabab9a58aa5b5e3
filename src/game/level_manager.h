#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "game/menu_panels.h"

namespace Spindrel {
class CameraController;
class LevelHelper;
}  // namespace Spindrel

namespace Spindrel::Managers {

// The game scene's start-up (it creates the level root on its first frame) and the play flags
// that the rest of the game tests; every frame it turns screen presses into the tap boost. It
// also moves the player between the two boards and loads the scene again.
//
// Every panel and pop-up calls OpenPanel when it opens and ClosePanel when it closes, with the
// same object of its own both times; the menu flag is true while any is open.
class LevelManager : public Core::Patterns::Creational::Singleton<LevelManager> {
public:
    engine::Handle<LevelHelper> currentLevelHelper;
    bool isGamePlayable = true;
    bool isGameFinished = false;
    bool isPressedScreen = false;  // the tap boost is on
    bool isIncomeOfferGained = false;
    float speedMultiplier = 1;  // factor of the tap boost
    float pressAgainTime = 0;   // seconds the tap boost lasts after the last press
    bool isAudio = true;
    bool isVibration = true;
    std::string language = "zh";  // the front end shows the texts in this locale
    engine::Vec3 level1CamPos;
    engine::Vec3 level2CamPos;
    engine::Vec3 level1CamRot;  // Euler degrees
    engine::Vec3 level2CamRot;
    engine::Handle<engine::GameObject> timerParent;
    engine::Handle<engine::GameObject> level1;
    engine::Handle<engine::GameObject> level2;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;
    void Update() override;

    static void OpenPanel(const engine::Object& panel);
    static void ClosePanel(const engine::Object& panel);
    // A panel or pop-up is open: presses then count neither as taps nor as board presses.
    bool isInMenu() const { return _openPanels.IsAnyOpen(); }

    // Reads the sound and vibration settings (only a saved 1 is on) and mutes or unmutes the
    // game's sounds.
    void AssignSettings();
    // The analytics level start with the saved milestone level.
    void GameStart();
    // The analytics level completion with the saved milestone level.
    void LevelComplete();

    // Moves the player to board 1 or board 2: the board roots, the camera, the buy buttons,
    // the timer holder and the level buttons. Refused while a dropped gear is still moving or
    // a gear is held.
    void PassFirstLevel();
    void PassSecondLevel();
    // Loads the running scene again; it starts on board 1 with the saved state.
    void RestartLevel();
    // Raises and saves the level index, then loads the running scene again.
    void GetNextLevel();

private:
    // Instantiates the level root of the game variant; false when there is no template for it.
    bool CreateLevelRoot();
    // No dropped gear is still moving and none is held.
    bool CanChangeBoard() const;

    int32_t _levelIndex = 1;
    double _lastTime = 0;  // game time of the last counted press
    engine::Handle<CameraController> _cam;
    MenuPanels _openPanels;
};

}  // namespace Spindrel::Managers
