#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/world.h"
#include "host/installed_services.h"
#include "platform/headless_runner.h"

namespace platform {
class SettableClock;
}

namespace host {

struct HostSettings {
    float frameTime = 1.0f / 60;
    // Seeds every random draw at boot; none leaves the generator as it is (a restart inside
    // one run goes on with the run's draws).
    std::optional<uint64_t> seed{};
    platform::SettableClock* clock = nullptr;  // moved along with the frames when set
};

// One launch of the game: its back ends installed, a fresh world and the runner that steps it.
// Destroyed in reverse: the runner and the world go before the back ends are uninstalled.
class GameHost {
public:
    GameHost(const platform::Services& services, const HostSettings& settings);

    // Project settings, scenes, the splash scene. Empty text or the error.
    std::string Boot();

    engine::World& world() { return world_; }
    platform::HeadlessRunner& runner() { return runner_; }

private:
    InstalledServices installed_;
    std::optional<uint64_t> seed_;
    engine::World world_;
    platform::HeadlessRunner runner_;
};

}  // namespace host
