#pragma once

#include <cstdint>
#include <functional>

#include "engine/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_track.h"

namespace engine {

// One tween in the tween system's slot table. Times are in seconds.
struct TweenSlot {
    static constexpr uint32_t kNoParent = UINT32_MAX;

    TweenTrack track;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Handle<Object> target;
    double duration = 0;  // of one loop
    double delay = 0;
    double elapsed = 0;   // stepped so far, delay included
    double position = 0;  // time after the delay that was applied last
    int64_t loop = 0;     // the loop of the last step, a hint for the next
    uint32_t generation = 1;
    uint32_t parent = kNoParent;  // the chain that plays it
    int loops = 1;                // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool isLive = false;  // holds a tween, which may be killed and waiting for release
    bool isKilled = false;
    bool hasTarget = false;
    bool isStarted = false;  // start values read
    bool isPaused = false;
    bool isRelative = false;
    bool isUnscaled = false;
    bool isMoving = false;             // applying values; callbacks may run meanwhile
    bool isCompleteRequested = false;  // Kill(true) arrived while moving
    bool isRestartRequested = false;   // rewound at its next step, away from any callback
    bool isComplete = false;           // in a chain: at its end in the current pass
};

}  // namespace engine
