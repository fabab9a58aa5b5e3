#pragma once

namespace engine {

// What the player hears of every audio source: the game's sound setting.
struct AudioListener {
    static inline float volume = 1;
    static inline bool isMuted = false;
};

}  // namespace engine
