#pragma once

#include <functional>

#include "engine/ui/listener_list.h"
#include "engine/ui/selectable.h"

namespace engine {

// Runs its listeners when pressed; a press acts on pointer-down, not on release.
class Button : public ComponentOf<Button, Selectable> {
public:
    // Returns the id for RemoveListener; never 0.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners();
    // Runs the listeners, interactable or not; the event system checks before it presses.
    void Press();

    void OnPointerDown() override { Press(); }
    void Load(const TemplateReader& values) override { LoadSelectable(values); }

private:
    ListenerList<> onClick_;
};

}  // namespace engine
