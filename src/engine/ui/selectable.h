#pragma once

#include "engine/component.h"

namespace engine {

// Base of the UI elements a press acts on. A press lands on the topmost element under the
// pointer that catches presses and goes to the nearest selectable on it or above it.
class Selectable : public Component {
public:
    bool isInteractable = true;

    // Whether a press would act on it now: active, enabled, its own flag and every canvas
    // group above it interactable.
    bool IsPressable() const;

    // The pointer went down on it.
    virtual void OnPointerDown() = 0;

protected:
    void LoadSelectable(const TemplateReader& values);
};

}  // namespace engine
