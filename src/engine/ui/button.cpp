/*
 * Hands a button's listener calls and presses on to its listener list, whose rules for changes
 * made during a press therefore apply here.
 */
#include "engine/ui/button.h"

#include "engine/assets/component_registry.h"

namespace engine {

int Button::AddListener(std::function<void()> listener) {
    return onClick_.AddListener(std::move(listener));
}

void Button::RemoveListener(int id) {
    onClick_.RemoveListener(id);
}
void Button::RemoveAllListeners() {
    onClick_.RemoveAllListeners();
}
void Button::Press() {
    onClick_.Invoke();
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::Button)
