#include "ui/sound_effects.h"

#include <vector>

#include "engine/scene.h"
#include "engine/visual/audio_source.h"
#include "engine/world.h"

namespace Spindrel {

void PlaySoundEffect(std::string_view clip) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    // Kept between calls, so that playing a sound in steady play allocates nothing.
    static std::vector<engine::AudioSource*> sources;
    sources.clear();
    world->activeScene().FindObjectsOfType(sources);
    for (engine::AudioSource* source : sources) {
        if (source->clip == clip) {
            source->PlayOneShot();
            return;
        }
    }
}

}  // namespace Spindrel
