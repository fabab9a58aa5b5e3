/*
 * Carries one launch at a time through running, paused and closed, on services that outlast it.
 * Launch builds the host that the other calls work on, so Step, world() and runner() need a launch
 * first. Pause, Resume and Quit check the state before touching the host, and PassTime checks the
 * host itself.
 */
#include "host/app.h"

namespace host {

App::App(RunServices& services, double frameTime) : services_(services), frameTime_(frameTime) {}

App::~App() {
    Quit();
}

std::string App::Launch() {
    Quit();
    // The old world goes first: a world made while another lives would return to it later.
    host_.reset();
    // Renewed while no host lives, before Installed() gathers the set for the new one.
    services_.RenewAdNetwork();
    host_ = std::make_unique<GameHost>(
        services_.Installed(),
        HostSettings{static_cast<float>(frameTime_), {}, services_.clock.get()});
    state_ = AppState::Running;
    return host_->Boot();
}

void App::Pause() {
    if (state_ != AppState::Running) return;
    host_->runner().Pause();
    state_ = AppState::Paused;
}

void App::Resume() {
    if (state_ != AppState::Paused) return;
    host_->runner().Resume();
    state_ = AppState::Running;
}

void App::Quit() {
    if (state_ == AppState::Closed) return;
    host_->runner().Quit();
    state_ = AppState::Closed;
}

std::string App::Step() {
    host_->runner().Step();
    // Once the state is Closed here, a later Quit returns at once and leaves the runner alone.
    if (world().isQuitRequested() && state_ != AppState::Closed) {
        services_.prefs->Flush();  // the game closed itself: what it saved must stay
        state_ = AppState::Closed;
    }
    const std::string& error = world().loadError();
    return error.empty() ? std::string() : "a scene failed to load: " + error;
}

void App::PassTime(double seconds) {
    if (host_) host_->runner().PassTime(seconds);
}

void App::MoveClock(int64_t micros) {
    if (services_.clock) services_.clock->Advance(micros);
}

}  // namespace host
