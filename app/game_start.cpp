/*
 * Seeds the random generator before the boot, so draws made while booting follow the seed too.
 */
#include "app/game_start.h"

#include "engine/random.h"
#include "game/game_boot.h"

namespace app {

std::string StartGame(engine::World& world, uint64_t seed) {
    engine::Random::Seed(seed);
    return Spindrel::BootGame(world);
}

}  // namespace app
