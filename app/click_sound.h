#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace app {

// The one sound the desktop game makes: a short generated click, queued on an SDL audio device.
// Without a device it stays silent.
class ClickSound {
public:
    // The audio subsystem must be initialised; a failure is logged and leaves it silent.
    ClickSound();
    ~ClickSound();
    ClickSound(const ClickSound&) = delete;
    ClickSound& operator=(const ClickSound&) = delete;

    void Play(float volume);

private:
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
    std::vector<float> click_;  // one click at full volume
    std::vector<float> scratch_;
};

// One click of `seconds` at `sampleRate`: a falling tone that dies away quickly.
std::vector<float> MakeClick(int sampleRate, float seconds);

}  // namespace app
