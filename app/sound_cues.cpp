/*
 * Turns rising play counters into a list of sounds to start. NewPlays compares the press count and
 * each source's play count with the ones stored by the call before, then stores the current ones,
 * so a second call straight after returns nothing new.
 */
#include "app/sound_cues.h"

#include "engine/ui/ui_event_system.h"
#include "engine/visual/audio_listener.h"
#include "engine/visual/audio_source.h"
#include "engine/world.h"

namespace app {
namespace {
uint64_t KeyOf(const engine::AudioSource& source) {
    return (static_cast<uint64_t>(source.Slot()) << 32) | source.Generation();
}
}  // namespace

std::vector<SoundCue> SoundCues::NewPlays(engine::World& world) {
    std::vector<SoundCue> cues;
    int presses = world.ui().pressCount();
    // A new world starts counting again.
    for (int i = presses < presses_ ? 0 : presses_; i < presses; ++i)
        cues.push_back({kPressClip, 1});
    presses_ = presses;
    seen_.clear();
    for (const engine::AudioSource* source : world.FindObjectsOfType<engine::AudioSource>(true)) {
        uint64_t key = KeyOf(*source);
        auto known = counts_.find(key);
        int before = known == counts_.end() ? 0 : known->second;
        // Stored even when muted, so unmuting does not bring back old plays.
        seen_[key] = source->playCount();
        float volume = source->volume * engine::AudioListener::volume;
        bool isHeard = !source->isMuted && !engine::AudioListener::isMuted && volume > 0;
        const std::string& clip = source->lastClip().empty() ? source->clip : source->lastClip();
        // A count that went from 3 to 5 gives two cues, both with the current clip and volume.
        for (int i = before; isHeard && i < source->playCount(); ++i)
            cues.push_back({clip, volume});
    }
    counts_.swap(seen_);  // sources that are gone are forgotten
    return cues;
}

}  // namespace app
