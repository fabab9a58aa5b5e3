#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/world.h"
#include "platform/headless_runner.h"
#include "sim/script_order.h"
#include "sim/sim_services.h"

namespace sim {

// The game as the player's phone holds it: at most one launch at a time, each a fresh world
// on the run's services, from the splash on.
class App {
public:
    App(SimServices& services, double frameTime);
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
    bool IsOpen() const { return world_ != nullptr; }
    engine::World& world() { return *world_; }
    platform::HeadlessRunner& runner() { return *runner_; }
    double frameTime() const { return frameTime_; }

private:
    SimServices& services_;
    double frameTime_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<platform::HeadlessRunner> runner_;
    AppState state_ = AppState::Closed;
};

}  // namespace sim
