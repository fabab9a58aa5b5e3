#include "ui/sound_effects.h"

#include "engine/visual/audio_source.h"
#include "engine/world.h"

namespace Spindrel {

void PlaySoundEffect(std::string_view clip) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    for (engine::AudioSource* source : world->FindObjectsOfType<engine::AudioSource>()) {
        if (source->clip == clip) {
            source->PlayOneShot();
            return;
        }
    }
}

}  // namespace Spindrel
