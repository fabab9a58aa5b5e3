/*
 * Synthesises one short click when the device opens and queues a volume-scaled copy of it on each
 * Play. A device id of 0 marks the silent state, which Play and the destructor both check.
 */
#include "app/click_sound.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/math.h"

namespace app {
namespace {

constexpr int kSampleRate = 44100;
constexpr float kClickSeconds = 0.03f;
constexpr float kStartHz = 2400;
constexpr float kEndHz = 900;
constexpr float kDecay = 160;  // per second
constexpr float kLoudness = 0.35f;
// A backlog longer than this is dropped, so fast clicking never lags behind the game.
constexpr Uint32 kMaxQueuedSeconds = 1;

}  // namespace

std::vector<float> MakeClick(int sampleRate, float seconds) {
    auto count = static_cast<std::size_t>(static_cast<float>(sampleRate) * seconds);
    std::vector<float> samples(count);
    float phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        float hz = engine::Lerp(kStartHz, kEndHz, t / seconds);
        // The phase is summed step by step because the pitch moves; sin(2 * pi * hz * t) with this
        // falling hz would drop twice as fast. The envelope beside it ends near exp(-160 * 0.03),
        // under 1% of its start.
        phase += 2 * engine::kPi * hz / static_cast<float>(sampleRate);
        samples[i] = kLoudness * std::exp(-kDecay * t) * std::sin(phase);
    }
    return samples;
}

ClickSound::ClickSound() {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) {
        engine::LogWarning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    sampleRate_ = got.freq;
    click_ = MakeClick(sampleRate_, kClickSeconds);
    // SDL opens devices paused, so nothing queued would sound without this.
    SDL_PauseAudioDevice(device_, 0);
}

ClickSound::~ClickSound() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void ClickSound::Play(float volume) {
    if (device_ == 0) return;
    Uint32 limit = kMaxQueuedSeconds * static_cast<Uint32>(sampleRate_) * sizeof(float);
    // The limit is in bytes: at 44100 Hz, one second of mono floats is 176400.
    if (SDL_GetQueuedAudioSize(device_) > limit) return;
    scratch_.resize(click_.size());
    for (std::size_t i = 0; i < click_.size(); ++i)
        scratch_[i] = click_[i] * volume;
    // SDL copies the queued data, so scratch_ can be reused by the next Play.
    SDL_QueueAudio(device_, scratch_.data(), static_cast<Uint32>(scratch_.size() * sizeof(float)));
}

}  // namespace app
