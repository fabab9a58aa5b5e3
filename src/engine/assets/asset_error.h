#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A fault in a scene, template or project file. The text names the file and the place in it
// ("assets/scenes/Game.json: objects[3] (Board1) > components[1] (GearPlace) > 'index': ...").
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
