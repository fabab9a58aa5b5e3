/*
 * Plays a script against the app on one clock. Play launches the app and steps it until the game
 * scene is up, then alternates between running the commands that are due and moving time forward:
 * by one frame while the app runs, by one jump while it is paused or closed. A command can change
 * the app's state, so the loop asks for it again after each batch. An error text ends the play at
 * once, so observers get OnEnd only when the end time is reached.
 */
#include "host/run.h"

#include <algorithm>
#include <cstdio>

#include "engine/random.h"
#include "host/game_link.h"

namespace host {
namespace {

constexpr double kTimeSlack = 1e-6;   // frame sums never land exactly on script times
constexpr double kSplashLimit = 120;  // seconds of frames the first splash may take

}  // namespace

Run::Run(const RunSettings& settings, RunServices& services, const Script& script)
    : settings_(settings),
      services_(services),
      script_(script),
      app_(services, 1.0 / settings.fps),
      pointer_(settings.fps) {}

RunContext Run::Context() {
    return {app_, services_, pointer_, clock_, settings_.endTime};
}

std::string Run::WaitForGameScene() {
    // At 60 fps this is 120 * 60 = 7200 steps; a scene that is already up takes none.
    auto limit = static_cast<int>(kSplashLimit * settings_.fps);
    for (int frame = 0; !IsGameScene(app_.world()); ++frame) {
        if (frame == limit || app_.state() != AppState::Running) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "the game scene did not open within %g s; the scene is '%s'",
                          kSplashLimit, app_.world().activeScene().name().c_str());
            return text;
        }
        if (std::string error = app_.Step(); !error.empty()) return error;
    }
    return {};
}

std::string Run::Frame() {
    RunContext context = Context();
    // Observers go before the pointer, so a command they queue here is there when the pointer
    // takes its turn for this same frame.
    for (RunObserver* observer : observers_)
        observer->BeforeFrame(context);
    if (std::string error = pointer_.BeforeFrame(app_.world(), app_.runner()); !error.empty()) {
        return error;
    }
    // The error is held back until the clock and the observers have taken in the frame that
    // failed.
    std::string error = app_.Step();
    // With frames of 1/60 s, the 90th frame after a stop at 10 s gives 10 + 90/60 = 11.5.
    clock_.time = segmentStart_ + static_cast<double>(++segmentFrames_) * app_.frameTime();
    clock_.gameTime += app_.frameTime() * app_.world().time().timeScale;
    ++clock_.frames;
    if (app_.state() == AppState::Closed) pointer_.Clear();
    for (RunObserver* observer : observers_)
        observer->AfterFrame(context);
    return error;
}

// The next moment something happens while no frames run: a command, or the end.
double Run::NextStop(std::size_t next) const {
    double end = settings_.endTime;
    return next < script_.commands.size() ? std::min(script_.commands[next].at, end) : end;
}

std::string Run::Play() {
    engine::Random::Seed(settings_.seed);
    if (std::string error = app_.Launch(); !error.empty()) return error;
    if (std::string error = WaitForGameScene(); !error.empty()) return error;
    // The context refers to the clock rather than copying it, so this one stays current for the
    // whole loop.
    RunContext context = Context();
    for (RunObserver* observer : observers_)
        observer->OnStart(context);
    std::size_t next = 0;
    const std::vector<Command>& commands = script_.commands;
    while (true) {
        // Commands of one moment all run before the next frame. The slack lets a command at 0.5
        // run when the clock reads 0.4999999, not a frame later.
        for (; next < commands.size() && commands[next].at <= clock_.time + kTimeSlack; ++next) {
            if (std::string error = Execute(commands[next]); !error.empty()) return error;
        }
        // Tested after the commands, so those set at the end time itself still run.
        if (clock_.time >= settings_.endTime - kTimeSlack) break;
        if (app_.state() == AppState::Running) {
            if (std::string error = Frame(); !error.empty()) return error;
            continue;
        }
        // What was due has run and the end is not reached, so both candidates lie ahead of the
        // clock and the jump goes forward.
        double until = NextStop(next);
        app_.PassTime(until - clock_.time);
        clock_.time = segmentStart_ = until;
        segmentFrames_ = 0;
    }
    for (RunObserver* observer : observers_)
        observer->OnEnd(context);
    app_.Quit();
    return {};
}

}  // namespace host
