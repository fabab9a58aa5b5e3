/*
 * Finds the engine button on wake-up, registers a listener that runs DoAction, and removes it on
 * destruction.
 */
#include "core/ui_button.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"

namespace Core::UI {

void UIButton::Awake() {
    // The lookup must come first: ListenEvents does nothing without a button.
    InitializeDependencies();
    ListenEvents();
}

void UIButton::OnDestroy() {
    DestroySafely();
}

void UIButton::InitializeDependencies() {
    _button = GetComponent<engine::Button>();
    if (!_button) engine::LogError("Button component not found!");
}

void UIButton::DestroySafely() {
    UnsubscribeFromEvents();
}

void UIButton::ListenEvents() {
    engine::Button* button = _button.Get();
    // A nonzero id means already listening, so a repeated call cannot make one press run DoAction
    // twice.
    if (!button || _listenerId != 0) return;
    _listenerId = button->AddListener([this] { DoAction(); });
}

void UIButton::UnsubscribeFromEvents() {
    if (engine::Button* button = _button.Get(); button && _listenerId != 0) {
        button->RemoveListener(_listenerId);
    }
    _listenerId = 0;
}

}  // namespace Core::UI
