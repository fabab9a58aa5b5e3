#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class World;
}

namespace app {

// A sound to start now: the clip's name and its volume (0..1).
struct SoundCue {
    std::string clip;
    float volume = 1;
    friend bool operator==(const SoundCue&, const SoundCue&) = default;
};

// The clip of a press on a button.
inline constexpr const char* kPressClip = "press";

// Finds the sounds that began since the last look: every audio source's play count is
// remembered, and a rise is a new play; a rise of the UI's press count is a press. Plays
// muted at their source are counted but not heard.
class SoundCues {
public:
    std::vector<SoundCue> NewPlays(engine::World& world);

private:
    std::unordered_map<uint64_t, int> counts_;  // by the source's slot and generation
    std::unordered_map<uint64_t, int> seen_;
    int presses_ = 0;
};

}  // namespace app
