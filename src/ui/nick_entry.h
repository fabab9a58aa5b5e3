#pragma once

#include <span>

#include "engine/assets/field.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"

namespace Spindrel::UI {

// The objects of the name pop-up that its controls reset: the name field, the wrong-name
// message and the frame around the field.
struct NickEntry {
    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::GameObject> wrongEntry;
    engine::Handle<engine::Image> surroundRectangle;
    engine::Color transparentColor{1, 1, 1, 0};

    // Its template values, taken by the components that hold an entry.
    static std::span<const engine::Field<NickEntry>> Fields();
    // No message, an invisible frame, and an empty name field being edited.
    void Reset() const;
};

}  // namespace Spindrel::UI
