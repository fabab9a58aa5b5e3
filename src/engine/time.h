#pragma once

#include <cstdint>

namespace engine {

// Clocks of one world. Game time is scaled and stands still while the application is paused;
// real time always runs.
struct TimeState {
    double time = 0;       // game seconds; during a fixed step, the fixed step's time
    double fixedTime = 0;  // game seconds of the last fixed step
    float deltaTime = 0;   // game seconds of this frame (the fixed step inside one)
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    double realtimeSinceStartup = 0;
    uint64_t frameCount = 0;
    bool isInFixedStep = false;
};

// Static reads of the current world's clocks.
struct Time {
    static double time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double realtimeSinceStartup();
    static uint64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine
