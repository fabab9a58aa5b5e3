#pragma once

#include <cstdint>

#include "engine/time.h"

namespace engine {

// How long something started has been running. The frame it starts in is not counted, so a
// start made before or after the owner's update in that frame lasts the same.
class PlayTimer {
public:
    void Start() {
        isRunning_ = true;
        elapsed_ = 0;
        startFrame_ = Time::frameCount();
    }
    void Stop() { isRunning_ = false; }
    bool isRunning() const { return isRunning_; }

    // Adds this frame's seconds; stops once `length` seconds have passed.
    void Advance(float seconds, float length) {
        if (!isRunning_ || Time::frameCount() == startFrame_) return;
        elapsed_ += seconds;
        if (elapsed_ >= length) isRunning_ = false;
    }

private:
    bool isRunning_ = false;
    float elapsed_ = 0;
    uint64_t startFrame_ = 0;
};

}  // namespace engine
