#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/world.h"
#include "host/script.h"
#include "platform/headless_runner.h"

namespace host {

// Plays the pointer commands of the script and the bot, one pointer step before each frame,
// a gesture after the one before it has ended: a tap presses in one frame and releases in the
// next; a drag presses, moves once a frame over its time and releases. Typed text waits its
// turn the same way, so that it goes into the field a tap before it focused.
class PointerPlayer {
public:
    // `fps` sets the number of moves of a drag.
    explicit PointerPlayer(int fps) : fps_(fps) {}

    // When set, a target that cannot be found is told here and its gesture dropped, instead
    // of failing the run (the demo goes on whatever the game shows).
    void SetOnMissingTarget(std::function<void(const std::string&)> tell) {
        onMissing_ = std::move(tell);
    }

    void Queue(const Command& command) { gestures_.push_back(Gesture{command, 0, {}, {}}); }
    // The app closed: gestures in flight are dropped.
    void Clear() { gestures_.clear(); }
    bool IsIdle() const { return gestures_.empty(); }

    // Feeds one step of the gesture in front. Empty text, or the error naming the line.
    std::string BeforeFrame(engine::World& world, platform::HeadlessRunner& runner);

private:
    struct Gesture {
        Command command;
        int step = 0;
        engine::Vec2 from;
        engine::Vec2 to;
    };

    // True when the gesture has taken its last step.
    bool StepDrag(Gesture& gesture, platform::HeadlessRunner& runner) const;
    std::string Start(Gesture& gesture, engine::World& world);
    int DragMoves(const Command& command) const;

    int fps_;
    std::deque<Gesture> gestures_;
    std::function<void(const std::string&)> onMissing_;
};

}  // namespace host
