#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class World;
}

namespace app {

// Finds the sounds that began since the last look: every audio source's play count is
// remembered, and a rise is a new play. Muted plays are counted but not heard.
class SoundCues {
public:
    // Volumes (0..1) of the new plays that can be heard now.
    std::vector<float> NewPlays(engine::World& world);

private:
    std::unordered_map<uint64_t, int> counts_;  // by the source's slot and generation
    std::unordered_map<uint64_t, int> seen_;
};

}  // namespace app
