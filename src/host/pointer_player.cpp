/*
 * Plays queued gestures through the runner, at most one pointer step per call of BeforeFrame. The
 * gesture in front keeps its step counter between calls: at step 0 its targets are resolved to
 * screen points, which later steps reuse, and it leaves the queue with its last step. An error
 * drops the gesture too, and is either returned or told to onMissing_.
 */
#include "host/pointer_player.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/input_field.h"
#include "host/targets.h"

namespace host {
namespace {

// Release and Type act on what is already pressed or focused, so they need no point.
bool NeedsTarget(Verb verb) {
    return verb == Verb::Tap || verb == Verb::Press || verb == Verb::Move || verb == Verb::Drag;
}

std::string Where(const Command& command) {
    return command.line > 0 ? "line " + std::to_string(command.line) : "bot";
}

// Into the field being edited, as a keyboard would.
std::string TypeInto(engine::World& world, const Command& command) {
    engine::InputField* field = world.ui().focusedField();
    if (!field) return Where(command) + ": type: no input field is being edited";
    field->TypeText(command.text);
    return {};
}

}  // namespace

int PointerPlayer::DragMoves(const Command& command) const {
    // At least one move, so that StepDrag divides by a number above 0: 0.5 seconds at 60 fps gives
    // 30 moves, 0 seconds gives 1.
    return std::max(1, static_cast<int>(std::lround(command.seconds * fps_)));
}

// Targets are found when the gesture starts, as a finger finds what is on the screen then.
std::string PointerPlayer::Start(Gesture& gesture, engine::World& world) {
    const Command& command = gesture.command;
    if (!NeedsTarget(command.verb)) return {};
    std::string error;
    std::optional<engine::Vec2> from = ResolveTarget(command.from, world, error);
    std::optional<engine::Vec2> to;
    // The end is looked up only once the start is found, so `error` tells of the first failure.
    if (from && command.verb == Verb::Drag) to = ResolveTarget(command.to, world, error);
    if (!from || (command.verb == Verb::Drag && !to)) {
        return Where(command) + ": " + std::string(VerbName(command.verb)) + " " + error;
    }
    gesture.from = *from;
    if (to) gesture.to = AimDrop(world, *to);
    return {};
}

bool PointerPlayer::StepDrag(Gesture& gesture, platform::HeadlessRunner& runner) const {
    int moves = DragMoves(gesture.command);
    // Step 0 presses, steps 1 to `moves` move and the next one releases, so 30 moves take 32
    // frames. The last move has `along` at 1 and reaches the end point before the release.
    if (gesture.step == 0) {
        runner.Press(gesture.from);
    } else if (gesture.step <= moves) {
        float along = static_cast<float>(gesture.step) / static_cast<float>(moves);
        runner.Move(gesture.from + (gesture.to - gesture.from) * along);
    } else {
        runner.Release();
        return true;
    }
    return false;
}

std::string PointerPlayer::BeforeFrame(engine::World& world, platform::HeadlessRunner& runner) {
    if (gestures_.empty()) return {};
    Gesture& gesture = gestures_.front();
    if (gesture.step == 0) {
        if (std::string error = Start(gesture, world); !error.empty()) {
            gestures_.pop_front();
            if (!onMissing_) return error;
            onMissing_(error);
            return {};
        }
    }
    // Holds for the verbs that finish in one step; Tap and Drag set it themselves.
    bool isDone = true;
    switch (gesture.command.verb) {
        case Verb::Tap:
            if (gesture.step == 0) {
                runner.Press(gesture.from);
            } else {
                runner.Release();
            }
            isDone = gesture.step == 1;
            break;
        case Verb::Press:
            runner.Press(gesture.from);
            break;
        case Verb::Move:
            runner.Move(gesture.from);
            break;
        case Verb::Release:
            runner.Release();
            break;
        case Verb::Drag:
            isDone = StepDrag(gesture, runner);
            break;
        case Verb::Type:
            if (std::string error = TypeInto(world, gesture.command); !error.empty()) {
                gestures_.pop_front();
                if (!onMissing_) return error;
                onMissing_(error);
                return {};
            }
            break;
        default:
            break;
    }
    // The step advances before the pop, because `gesture` refers to the front element that the pop
    // destroys.
    ++gesture.step;
    if (isDone) gestures_.pop_front();
    return {};
}

}  // namespace host
