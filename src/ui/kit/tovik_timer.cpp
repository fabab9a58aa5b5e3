/*
 * Holds an action back by comparing game time with a stored due time.
 */
#include "ui/kit/tovik_timer.h"

#include "engine/time.h"

namespace Spindrel::UI {

bool TovikTimer::Repeat(float time) {
    const double now = engine::Time::time();
    if (repeatBool && now < offsetTime) return false;
    repeatBool = true;
    // Counted from now: with time 2, a pass at 5.5 sets 7.5.
    offsetTime = now + time;
    return true;
}

}  // namespace Spindrel::UI
