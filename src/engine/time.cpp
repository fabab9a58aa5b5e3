/*
 * Answers clock queries from the current world's TimeState, which Now looks up again at each call.
 * During a fixed step, time and deltaTime give the fixed values, so the same calling code suits
 * both kinds of step.
 */
#include "engine/time.h"

#include "engine/world.h"

namespace engine {
namespace {
TimeState& Now() {
    static TimeState idle;  // read when no world runs
    World* world = World::Current();
    return world ? world->time() : idle;
}
}  // namespace

double Time::time() {
    const TimeState& t = Now();
    return t.isInFixedStep ? t.fixedTime : t.time;
}

float Time::deltaTime() {
    const TimeState& t = Now();
    return t.isInFixedStep ? t.fixedDeltaTime : t.deltaTime;
}

float Time::unscaledDeltaTime() {
    return Now().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return Now().fixedDeltaTime;
}
double Time::realtimeSinceStartup() {
    return Now().realtimeSinceStartup;
}
uint64_t Time::frameCount() {
    return Now().frameCount;
}
float Time::timeScale() {
    return Now().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0, so game time cannot be asked to run backwards.
    Now().timeScale = scale < 0 ? 0 : scale;
}

}  // namespace engine
