#pragma once

#include <string>

namespace engine {
class World;
}

namespace sim {

// Readies a fresh world for the game and loads its splash scene. Empty text or the error.
std::string BootGame(engine::World& world);

// Whether the world shows one of the game scenes, not the splash.
bool IsGameScene(engine::World& world);

}  // namespace sim
