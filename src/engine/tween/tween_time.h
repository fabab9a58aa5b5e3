#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/tween/ease.h"
#include "engine/tween/tween_slot.h"

namespace engine {

// Sums of float frame steps carry rounding; a tween due to the microsecond is due.
constexpr double kTweenTimeSlack = 1e-6;

// The loop that a time after the delay falls in; a time on a boundary ends the earlier loop.
inline int64_t LoopAt(double time, double duration) {
    if (time <= 0 || duration <= 0) return 0;
    return std::max<int64_t>(0, static_cast<int64_t>(std::ceil(time / duration - 1e-9)) - 1);
}

// LoopAt without its division while `time` lies well inside loop `hint`, where rounding in
// LoopAt cannot reach a boundary; anywhere else LoopAt itself.
inline int64_t LoopNear(double time, double duration, int64_t hint) {
    constexpr int64_t kMostHinted = int64_t{1} << 20;  // beyond, rounding grows too large
    double margin = duration * 1e-6;
    double begin = double(hint) * duration;
    bool isInside = hint >= 0 && hint < kMostHinted && time > begin + margin &&
                    time < begin + duration - margin;
    return isInside ? hint : LoopAt(time, duration);
}

// Time within `loop` as that loop plays it: a yoyo's odd loops run from the end.
inline double InLoop(const TweenSlot& slot, int64_t loop, double time) {
    double local = std::clamp(time - double(loop) * slot.duration, 0.0, slot.duration);
    bool isBackwards = slot.loopType == LoopType::Yoyo && loop % 2 == 1;
    return isBackwards ? slot.duration - local : local;
}

// End of the last loop. Endless loops have none, but a tween of no length ends at once.
inline double EndTime(const TweenSlot& slot) {
    if (slot.duration <= 0) return 0;
    if (slot.loops < 0) return std::numeric_limits<double>::infinity();
    return slot.duration * slot.loops;
}

// Where Kill(true) takes a tween: its end, or the end of the current loop when it has none.
inline double CompletionTime(const TweenSlot& slot) {
    if (slot.loops >= 0) return EndTime(slot);
    return slot.duration * double(LoopAt(slot.position, slot.duration) + 1);
}

// Eased progress of a single tween at a time after its delay, in `loop`, the loop that the
// time falls in; exactly 0 and 1 at the ends.
inline float EasedAt(const TweenSlot& slot, int64_t loop, double time) {
    if (slot.duration <= 0) return 1;
    auto p = static_cast<float>(InLoop(slot, loop, time) / slot.duration);
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    return Evaluate(slot.ease, p);
}

}  // namespace engine
