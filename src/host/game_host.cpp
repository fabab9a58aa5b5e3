#include "sim/app.h"

#include "sim/game_link.h"

namespace sim {

App::App(SimServices& services, double frameTime) : services_(services), frameTime_(frameTime) {}

App::~App() {
    Quit();
    runner_.reset();
    world_.reset();
}

std::string App::Launch() {
    Quit();
    // The old world goes first: a world made while another lives would return to it later.
    runner_.reset();
    world_.reset();
    services_.Install();
    world_ = std::make_unique<engine::World>();
    runner_ = std::make_unique<platform::HeadlessRunner>(*world_, static_cast<float>(frameTime_));
    runner_->SetClock(services_.clock.get());
    state_ = AppState::Running;
    return BootGame(*world_);
}

void App::Pause() {
    if (state_ != AppState::Running) return;
    runner_->Pause();
    state_ = AppState::Paused;
}

void App::Resume() {
    if (state_ != AppState::Paused) return;
    runner_->Resume();
    state_ = AppState::Running;
}

void App::Quit() {
    if (state_ == AppState::Closed) return;
    runner_->Quit();
    state_ = AppState::Closed;
}

std::string App::Step() {
    runner_->Step();
    if (world_->isQuitRequested() && state_ != AppState::Closed) {
        services_.prefs->Flush();  // the game closed itself: what it saved must stay
        state_ = AppState::Closed;
    }
    const std::string& error = world_->loadError();
    return error.empty() ? std::string() : "a scene failed to load: " + error;
}

void App::PassTime(double seconds) {
    if (runner_) runner_->PassTime(seconds);
}

void App::MoveClock(int64_t micros) {
    if (services_.clock) services_.clock->Advance(micros);
}

}  // namespace sim
