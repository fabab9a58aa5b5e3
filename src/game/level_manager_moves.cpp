/*
 * Switches play between the two boards by moving things, not by creating or hiding them.
 * PassFirstLevel and PassSecondLevel check that a change is allowed, then give ShowBoard one of
 * two constant layouts. ShowBoard applies the layout to the buttons, timer holder, board roots and
 * camera, and finally tells the UI and ScoreManager which board is in play.
 */
#include "board/selection_manager.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "game/camera_controller.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "ui/ui_manager.h"

namespace Spindrel::Managers {
namespace {

using ButtonField = UIManager::ButtonRef UIManager::*;
using Vec3Field = engine::Vec3 LevelManager::*;

constexpr engine::Vec3 kOffScreen{5000, 0, 0};  // world position of the other board's buttons

// A null object is skipped, so a level without a second board root or timer holder can still
// change boards.
void PlaceAt(engine::GameObject* object, engine::Vec3 position) {
    if (object) object->transform().SetPosition(position);
}

void PlaceAt(const UIManager::ButtonRef& button, engine::Vec3 position) {
    if (engine::Button* found = button.Get()) PlaceAt(&found->gameObject(), position);
}

// Where everything goes when one board comes into play: its own buy buttons to the places
// recorded at start, the other board's buttons and root off screen, where that board keeps
// running.
struct BoardLayout {
    int32_t level = 1;
    // Pointers to members let one function serve both boards: a layout names which UIManager
    // button to use, and the object is supplied at the time of the move. ShowBoard dereferences
    // them unchecked, so every layout must set all six.
    ButtonField freeGearShown = nullptr;
    ButtonField freeGearHidden = nullptr;
    ButtonField gearShown = nullptr;
    ButtonField gearHidden = nullptr;
    engine::Vec3 timerPosition;
    engine::Vec3 level1Position;
    engine::Vec3 level2Position;
    Vec3Field camPos = nullptr;
    Vec3Field camRot = nullptr;
};

// The board in play sits at the origin with the other 500 units away along x. Board 2 waits at
// +500 here, and board 1 waits at -500 in the second layout, so board 2 is 500 to the right of
// board 1 in both.
const BoardLayout kFirstBoard{.level = 1,
                              .freeGearShown = &UIManager::freeGearButton,
                              .freeGearHidden = &UIManager::freeGearButtonLv2,
                              .gearShown = &UIManager::gearButton,
                              .gearHidden = &UIManager::gearButtonLv2,
                              .timerPosition = {0, 0, 0},
                              .level1Position = {0, 0, 0},
                              .level2Position = {500, 0, 0},
                              .camPos = &LevelManager::level1CamPos,
                              .camRot = &LevelManager::level1CamRot};
// Mirrors the first layout with shown and hidden buttons exchanged. The timer holder is the
// exception: it gets a place of its own instead of the origin.
const BoardLayout kSecondBoard{.level = 2,
                               .freeGearShown = &UIManager::freeGearButtonLv2,
                               .freeGearHidden = &UIManager::freeGearButton,
                               .gearShown = &UIManager::gearButtonLv2,
                               .gearHidden = &UIManager::gearButton,
                               .timerPosition = {1.2f, 0, -1},
                               .level1Position = {-500, 0, 0},
                               .level2Position = {0, 0, 0},
                               .camPos = &LevelManager::level2CamPos,
                               .camRot = &LevelManager::level2CamRot};

void ShowBoard(LevelManager& levelManager, CameraController* cam, const BoardLayout& board) {
    UIManager* ui = UIManager::Instance.Get();
    if (ui) {
        // The member access `board.freeGearShown` binds tighter than `->*`, so the layout's
        // pointer is read first and then applied to `ui`. Both free-gear buttons share one
        // recorded position, and only the board in play has its button there.
        PlaceAt(ui->*board.freeGearShown, ui->freeGearPosition);
        PlaceAt(ui->*board.freeGearHidden, kOffScreen);
        PlaceAt(ui->*board.gearShown, ui->gearPosition);
        PlaceAt(ui->*board.gearHidden, kOffScreen);
    }
    PlaceAt(levelManager.timerParent.Get(), board.timerPosition);
    PlaceAt(levelManager.level1.Get(), board.level1Position);
    PlaceAt(levelManager.level2.Get(), board.level2Position);
    // The camera takes its target from LevelManager's loaded fields, so these positions can be
    // tuned in the template, unlike the constants above.
    if (cam) cam->Move(levelManager.*board.camPos, levelManager.*board.camRot);
    if (ui) ui->AssignUIAccordingToLevel(board.level);
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->currentLevel = board.level;
}

}  // namespace

void LevelManager::PassFirstLevel() {
    // A refused change returns silently and leaves everything where it was.
    if (CanChangeBoard()) ShowBoard(*this, _cam.Get(), kFirstBoard);
}

void LevelManager::PassSecondLevel() {
    if (CanChangeBoard()) ShowBoard(*this, _cam.Get(), kSecondBoard);
}

bool LevelManager::CanChangeBoard() const {
    const SelectionManager* selection = SelectionManager::Instance();
    // Without a SelectionManager nothing counts as held, so only `isGamePlayable` decides.
    return isGamePlayable && !(selection && selection->holdingObject);
}

}  // namespace Spindrel::Managers
