#include "app/sound_cues.h"

#include "engine/visual/audio_listener.h"
#include "engine/visual/audio_source.h"
#include "engine/world.h"

namespace app {
namespace {
uint64_t KeyOf(const engine::AudioSource& source) {
    return (static_cast<uint64_t>(source.Slot()) << 32) | source.Generation();
}
}  // namespace

std::vector<float> SoundCues::NewPlays(engine::World& world) {
    std::vector<float> volumes;
    seen_.clear();
    for (const engine::AudioSource* source : world.FindObjectsOfType<engine::AudioSource>(true)) {
        uint64_t key = KeyOf(*source);
        auto known = counts_.find(key);
        int before = known == counts_.end() ? 0 : known->second;
        seen_[key] = source->playCount();
        float volume = source->volume * engine::AudioListener::volume;
        bool isHeard = !source->isMuted && !engine::AudioListener::isMuted && volume > 0;
        for (int i = before; isHeard && i < source->playCount(); ++i)
            volumes.push_back(volume);
    }
    counts_.swap(seen_);  // sources that are gone are forgotten
    return volumes;
}

}  // namespace app
