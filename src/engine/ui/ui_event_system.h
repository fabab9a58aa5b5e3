#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Canvas;
class GameObject;
class InputField;
class InputState;
class Selectable;
class World;

// Sends pointer presses to the UI. A press lands on the topmost element under the pointer
// that catches presses (a raycast-target image or a selectable, with every canvas group above
// it blocking) and acts on the nearest selectable on or above it, if that one is pressable;
// anything else there swallows it. The game sees every press too.
class UIEventSystem {
public:
    // Called by the world each frame, right after it takes in the input.
    void DispatchPointer(World& world, const InputState& input);

    // Whether a press at `point` (screen pixels) would land on the current world's UI.
    static bool IsPointerOverUI(Vec2 point);
    // The topmost element of the current world's UI that would catch a press at `point`.
    static GameObject* ObjectAt(Vec2 point);

    // Presses that have acted on a selectable since the world began, for the front end's
    // press sound.
    int pressCount() const { return pressCount_; }

    // The input field being edited, for the front end to type into; null if none.
    InputField* focusedField() const;
    // Called by input fields as they gain and lose focus.
    void SetFocused(InputField* field);
    void ReleaseFocus(const InputField& field);

private:
    struct Hit {
        GameObject* object = nullptr;
        Canvas* canvas = nullptr;
    };

    Hit TopmostAt(World& world, Vec2 point);
    Selectable* PressTargetAt(World& world, Vec2 point);

    std::vector<Canvas*> canvases_;  // reused by every hit test
    Handle<InputField> focused_;
    int pressCount_ = 0;
};

}  // namespace engine
