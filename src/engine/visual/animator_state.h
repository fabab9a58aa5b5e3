#pragma once

#include <string>
#include <vector>

namespace engine {

// A named operation called when a state's normalized time passes `normalizedTime` (0..1).
struct AnimationEvent {
    float normalizedTime = 0;
    std::string function;
};

// One clip an animator can play. Events are kept in the order of their marks.
struct AnimatorState {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = true;  // wraps at the end; otherwise holds at normalized time 1
    std::vector<AnimationEvent> events;
};

}  // namespace engine
