#pragma once

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace app {

// Seeds every random draw and boots the game in `world` (project settings, scenes, the splash
// scene). The services must be installed. Returns an empty text or what went wrong.
std::string StartGame(engine::World& world, uint64_t seed);

}  // namespace app
