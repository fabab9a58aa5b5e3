#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"

namespace Spindrel {
class CameraController;
class LevelHelper;
}  // namespace Spindrel

namespace Spindrel::Managers {

// The game scene's start-up (it creates the level root on its first frame) and the play flags
// that the rest of the game tests; every frame it turns screen presses into the tap boost.
class LevelManager : public Core::Patterns::Creational::Singleton<LevelManager> {
public:
    engine::Handle<LevelHelper> currentLevelHelper;
    bool isGamePlayable = true;
    bool isGameFinished = false;
    bool isInMenu = false;
    bool isPressedScreen = false;  // the tap boost is on
    bool isIncomeOfferGained = false;
    float speedMultiplier = 1;  // factor of the tap boost
    float pressAgainTime = 0;   // seconds the tap boost lasts after the last press
    bool isAudio = true;
    bool isVibration = true;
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

    // Reads the sound and vibration settings; only a saved 1 is on.
    void AssignSettings();
    // The analytics level start with the saved milestone level.
    void GameStart();
    // The analytics level completion with the saved milestone level.
    void LevelComplete();

private:
    // Instantiates the level root of the game variant; false when there is no template for it.
    bool CreateLevelRoot();

    int32_t _levelIndex = 1;
    double _lastTime = 0;  // game time of the last counted press
    engine::Handle<CameraController> _cam;
};

}  // namespace Spindrel::Managers
