#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/game_host.h"
#include "host/host_services.h"
#include "host/script_order.h"

namespace host {

// The game as the player's phone holds it: at most one launch at a time, each a fresh world
// on the run's services, from the splash on.
class App {
public:
    App(RunServices& services, double frameTime);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Quits the launch still open, if any, and opens the game anew. Empty text or the error.
    std::string Launch();
    void Pause();
    void Resume();
    // The player closes the app; the world stays readable until the next launch.
    void Quit();

    // One frame; the error of a scene load that failed in it, if any. A game that quits by
    // itself leaves the app closed.
    std::string Step();
    // Time passing while no frame runs: the wall clock and real time move on.
    void PassTime(double seconds);
    void MoveClock(int64_t micros);

    AppState state() const { return state_; }
    bool IsOpen() const { return host_ != nullptr; }
    engine::World& world() { return host_->world(); }
    platform::HeadlessRunner& runner() { return host_->runner(); }
    double frameTime() const { return frameTime_; }

private:
    RunServices& services_;
    double frameTime_;
    std::unique_ptr<GameHost> host_;
    AppState state_ = AppState::Closed;
};

}  // namespace host
