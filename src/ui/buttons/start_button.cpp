/*
 * Turns the first press into a playable game: a routine waits 0.25 s, then sets isGamePlayable on
 * the level manager, which is looked up only after the wait.
 */
#include "ui/buttons/start_button.h"

#include "engine/assets/component_registry.h"
#include "game/level_manager.h"
#include "ui/buttons/press_listener.h"

namespace Spindrel::UI {
namespace {

constexpr double kStartWait = 0.25;  // s

}  // namespace

void StartButton::Awake() {
    ListenForPress(*this, &StartButton::OnPress);
}

void StartButton::OnPress() {
    if (isClicked) return;
    // Set before the routine starts, so a second press during the wait cannot start another.
    isClicked = true;
    StartCoroutine(StartPlay());
}

engine::Routine StartButton::StartPlay() {
    co_await engine::WaitForSeconds{kStartWait};
    if (Managers::LevelManager* levelManager = Managers::LevelManager::Instance()) {
        levelManager->isGamePlayable = true;
    }
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::StartButton)
