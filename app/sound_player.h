#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/sound_cues.h"

namespace app {

// Plays the game's sounds through SDL_mixer: effects from the WAV or OGG files of a folder by
// clip name, and its "tune" looping quietly underneath. Without an audio device it stays
// silent (logged once). One input decides whether anything is heard: muted, the game's sound
// setting and the window's state together.
class SoundPlayer {
public:
    // The audio subsystem must be initialised.
    explicit SoundPlayer(std::filesystem::path folder);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the effect unless muted; a clip without a file is reported once.
    void Play(const SoundCue& cue);
    // Muting stops the effects and pauses the tune; unmuting lets the tune go on.
    void SetMuted(bool isMuted);

private:
    Mix_Chunk* Chunk(const std::string& clip);

    std::filesystem::path folder_;
    bool isOpen_ = false;
    bool isMuted_ = false;
    Mix_Music* tune_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;  // null for a clip without a good file
};

// The folder of the game's sound files: assets/sounds of the asset root.
std::filesystem::path SoundsFolder();

}  // namespace app
