#pragma once

#include <string>

namespace engine {
class World;
}

namespace Spindrel {

// Readies a world for the game: project settings (build scenes, layers, tags), the JSON scene
// builder, a check that every build scene and both level templates build, then the splash
// scene. Returns an empty text, or the first error, which the program turns into a failed exit.
std::string BootGame(engine::World& world);

}  // namespace Spindrel
