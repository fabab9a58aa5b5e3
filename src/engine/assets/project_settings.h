#pragma once

#include <string>

namespace engine {

class World;

// Reads assets/project.json: {"buildScenes": [names by build index], "layers": {"8": "Ground",
// ...}, "tags": [names], "ignoredLayerPairs": [["Gear", "Ground"], ...]}. Sets the world's build
// scenes, the layer names, the tag list and the layer pairs whose colliders never touch.
// Returns an empty text, or the error, which is also logged; nothing changes on an error.
std::string LoadProjectSettings(World& world);

}  // namespace engine
