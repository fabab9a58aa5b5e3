#pragma once

#include <string_view>

namespace engine {

// Implemented by components that react to the animation events of an Animator on their
// object; they inherit it alongside their ComponentOf base.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function) = 0;
};

}  // namespace engine
