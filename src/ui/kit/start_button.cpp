/*
 * Starts play from a button press, through a coroutine that waits before it changes anything.
 */
#include "ui/kit/start_button.h"

#include "engine/assets/component_registry.h"
#include "game/level_manager.h"
#include "ui/kit/rui_panel.h"

namespace Spindrel::UI {

void StartButton::DoAction() {
    if (isClicked) return;
    // Set before the coroutine starts, so a press during the wait can't start a second one.
    isClicked = true;
    StartCoroutine(StartLater());
}

engine::Routine StartButton::StartLater() {
    co_await engine::WaitForSeconds{kStartDelay};
    if (auto* levelManager = Managers::LevelManager::Instance())
        levelManager->isGamePlayable = true;
    RUIPanel::Open("Gameplay");
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::StartButton)
