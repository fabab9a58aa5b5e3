/*
 * Opens the mixer, loops the tune and starts effects on free channels. If the device does not
 * open, isOpen_ stays false, which turns Play, SetMuted and the destructor into no-ops. Play loads
 * a clip's chunk on first use and keeps it in chunks_ until the destructor, so a channel can go on
 * reading it after Play returns.
 */
#include "app/sound_player.h"

#include <cmath>
#include <system_error>

#include "engine/assets/template.h"
#include "engine/log.h"

namespace app {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChunkSamples = 1024;  // short, so a press is heard with it
constexpr int kChannels = 16;        // effects at once; one more is dropped
constexpr int kTuneVolume = MIX_MAX_VOLUME / 2;
constexpr const char* kTune = "tune";

// A WAV wins over an OGG of the same name. The error code keeps a failed file check from throwing,
// so it counts as not found.
std::filesystem::path FileOf(const std::filesystem::path& folder, const std::string& clip) {
    std::error_code error;
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = folder / (clip + extension);
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

}  // namespace

SoundPlayer::SoundPlayer(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
        engine::LogWarning(std::string("no sound: ") + Mix_GetError());
        return;
    }
    isOpen_ = true;
    Mix_AllocateChannels(kChannels);
    std::filesystem::path tune = FileOf(folder_, kTune);
    tune_ = tune.empty() ? nullptr : Mix_LoadMUS(tune.string().c_str());
    if (!tune_) {
        engine::LogError("the tune does not load from '" + folder_.string() + "'");
        return;
    }
    Mix_VolumeMusic(kTuneVolume);
    Mix_PlayMusic(tune_, -1);
}

SoundPlayer::~SoundPlayer() {
    if (!isOpen_) return;
    // Playback stops before the chunks and the tune are freed, and these go before the device
    // closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [clip, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    if (tune_) Mix_FreeMusic(tune_);
    Mix_CloseAudio();
}

void SoundPlayer::Play(const SoundCue& cue) {
    if (!isOpen_ || isMuted_) return;
    Mix_Chunk* chunk = Chunk(cue.clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) {
        // A channel keeps the volume of its last effect, so it is set on each play; 0.5 gives 64
        // of 128.
        Mix_Volume(channel, static_cast<int>(std::lround(cue.volume * MIX_MAX_VOLUME)));
    }
}

void SoundPlayer::SetMuted(bool isMuted) {
    if (!isOpen_ || isMuted == isMuted_) return;
    isMuted_ = isMuted;
    if (isMuted) {
        Mix_HaltChannel(-1);
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

Mix_Chunk* SoundPlayer::Chunk(const std::string& clip) {
    if (auto found = chunks_.find(clip); found != chunks_.end()) return found->second;
    std::filesystem::path file = FileOf(folder_, clip);
    Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.string().c_str());
    if (!chunk) engine::LogError("sound '" + clip + "' has no file in '" + folder_.string() + "'");
    // A failed load is stored as null too, so the file search and the log entry are not repeated.
    chunks_[clip] = chunk;
    return chunk;
}

std::filesystem::path SoundsFolder() {
    return std::filesystem::path(engine::TemplateLibrary::AssetRoot()) / "sounds";
}

}  // namespace app
