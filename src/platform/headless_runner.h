#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/world.h"

namespace platform {

class SettableClock;

// Drives a world without a window: loads scenes, steps frames at a fixed frame time, plays the
// pointer at screen points or at objects, moves the wall clock and sends the application's
// pause, resume and quit. Tests and the simulator share it, so what one sees the other sees.
class HeadlessRunner {
public:
    explicit HeadlessRunner(engine::World& world, float frameTime = 1.0f / 60);

    engine::World& world() { return world_; }
    float frameTime() const { return frameTime_; }
    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    // The wall clock moved along with the frames and by AdvanceClock; may be null.
    void SetClock(SettableClock* clock) { clock_ = clock; }

    // Loads the named scene at once; returns an empty text or the error.
    std::string LoadScene(std::string_view name);

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of frame time have gone by.
    void StepSeconds(double seconds);

    void Press(engine::Vec2 screen);
    void Move(engine::Vec2 screen);
    void Release();
    // Press, one frame, release, one frame.
    void Tap(engine::Vec2 screen);
    engine::Vec2 pointer() const { return pointer_; }

    // Screen point of an object given by its path: the centre of a screen element's rectangle,
    // or a scene object's position seen through the main camera. False when there is no such
    // object (or no camera to see it).
    bool ScreenPointOf(std::string_view path, engine::Vec2& out) const;
    static bool ScreenPointOf(const engine::GameObject& object, engine::Vec2& out);
    bool PressAt(std::string_view path);
    bool MoveTo(std::string_view path);
    bool TapAt(std::string_view path);

    // The application going to the background and back; while paused no frame runs, the wall
    // clock and real time move on with PassTime.
    void Pause();
    void Resume();
    void PassTime(double seconds);
    void Quit();

    void SetClockMicros(int64_t unixMicros);
    void AdvanceClock(int64_t micros);

private:
    void MoveClock(double seconds);

    engine::World& world_;
    float frameTime_;
    SettableClock* clock_ = nullptr;
    engine::Vec2 pointer_;
    double clockSeconds_ = 0;
};

}  // namespace platform
