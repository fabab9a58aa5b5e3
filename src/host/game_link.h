#pragma once

#include <string>

namespace engine {
class World;
}

namespace host {

// Whether the world shows one of the game scenes, not the splash.
bool IsGameScene(engine::World& world);

}  // namespace host
