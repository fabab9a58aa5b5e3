/*
 * Installs the services first, then builds the world and its runner, and boots the game when
 * asked.
 */
#include "host/game_host.h"

#include "engine/random.h"
#include "game/game_boot.h"

namespace host {

GameHost::GameHost(const platform::Services& services, const HostSettings& settings)
    : installed_(services), seed_(settings.seed), runner_(world_, settings.frameTime) {
    runner_.SetClock(settings.clock);
}

std::string GameHost::Boot() {
    // Seeding comes first so that any draw during the boot follows it.
    if (seed_) engine::Random::Seed(*seed_);
    return Spindrel::BootGame(world_);
}

}  // namespace host
