/*
 * Steps a world and keeps an optional settable clock in line with it. Pointer calls remember the
 * last screen point, because a release brings none of its own, and calls that take a path leave
 * the input alone when the path gives no point. Frames and passed time reach the clock through one
 * method that rounds a running total, while setting or advancing the clock directly leaves that
 * total as it is.
 */
#include "platform/headless_runner.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/ui/rect_transform.h"
#include "platform/clocks.h"

namespace platform {

HeadlessRunner::HeadlessRunner(engine::World& world, float frameTime)
    : world_(world), frameTime_(frameTime) {}

std::string HeadlessRunner::LoadScene(std::string_view name) {
    return world_.LoadSceneNow(name);
}

void HeadlessRunner::Step(int frames) {
    // Asked before each frame, so a quit during one frame stops the rest.
    for (int i = 0; i < frames && !world_.isQuitRequested(); ++i) {
        world_.Step(frameTime_);
        // Moved after the frame, so code running in it still reads the time before it.
        MoveClock(frameTime_);
    }
}

void HeadlessRunner::StepSeconds(double seconds) {
    // A hair of slack so that 1.0 s at 1/60 s is 60 frames, not 61.
    auto frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-6));
    Step(frames);
}

void HeadlessRunner::Press(engine::Vec2 screen) {
    pointer_ = screen;
    world_.input().PointerDown(screen);
}

void HeadlessRunner::Move(engine::Vec2 screen) {
    pointer_ = screen;
    world_.input().PointerMove(screen);
}

void HeadlessRunner::Release() {
    world_.input().PointerUp(pointer_);
}

void HeadlessRunner::Tap(engine::Vec2 screen) {
    Press(screen);
    Step();
    Release();
    Step();
}

bool HeadlessRunner::ScreenPointOf(const engine::GameObject& object, engine::Vec2& out) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        engine::UIRect r = rect->ScreenRect();
        out = {r.x + r.w / 2, r.y + r.h / 2};
        return true;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    engine::Vec3 p = camera->WorldToScreenPoint(object.transform().position());
    out = {p.x, p.y};
    // `out` is already written when a depth of 0 or less makes this false, so use it only on true.
    return p.z > 0;
}

bool HeadlessRunner::ScreenPointOf(std::string_view path, engine::Vec2& out) const {
    engine::GameObject* object = world_.Find(path);
    return object && ScreenPointOf(*object, out);
}

bool HeadlessRunner::PressAt(std::string_view path) {
    engine::Vec2 at;
    if (!ScreenPointOf(path, at)) return false;
    Press(at);
    return true;
}

bool HeadlessRunner::MoveTo(std::string_view path) {
    engine::Vec2 at;
    if (!ScreenPointOf(path, at)) return false;
    Move(at);
    return true;
}

bool HeadlessRunner::TapAt(std::string_view path) {
    engine::Vec2 at;
    if (!ScreenPointOf(path, at)) return false;
    Tap(at);
    return true;
}

void HeadlessRunner::Pause() {
    world_.Pause();
}
void HeadlessRunner::Resume() {
    world_.Resume();
}

void HeadlessRunner::PassTime(double seconds) {
    // No frame runs here, so real time has to be moved by hand along with the clock.
    world_.time().realtimeSinceStartup += seconds;
    MoveClock(seconds);
}

void HeadlessRunner::MoveClock(double seconds) {
    // Whole microseconds of the running total, so that frame times do not drift the clock.
    auto before = std::llround(clockSeconds_ * 1e6);
    clockSeconds_ += seconds;
    // Advances by the difference of two rounded totals: three frames of 1/60 s give 16667, 16666
    // and 16667, which is 50000, where rounding each alone would give 50001.
    if (clock_) clock_->Advance(std::llround(clockSeconds_ * 1e6) - before);
}

void HeadlessRunner::Quit() {
    world_.Quit();
}

// Later frames add only differences, so they carry on from the time set here.
void HeadlessRunner::SetClockMicros(int64_t unixMicros) {
    if (clock_) clock_->Set(unixMicros);
}

void HeadlessRunner::AdvanceClock(int64_t micros) {
    if (clock_) clock_->Advance(micros);
}

}  // namespace platform
