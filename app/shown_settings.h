#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

// The player's settings that change what the front end shows and plays, as the game holds
// them now. Before the game scene runs (the splash) they are the defaults.
struct ShownSettings {
    bool isAudio = true;
    std::string language = "zh";
};

ShownSettings ReadSettings(const engine::World& world);

}  // namespace app
