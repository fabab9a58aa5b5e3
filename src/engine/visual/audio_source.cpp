#include "engine/visual/audio_source.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace engine {

void AudioSource::Play() {
    timer_.Start();
    PlayOneShot();
}

void AudioSource::PlayOneShot(std::string_view clipName) {
    lastClip_ = clipName.empty() ? clip : std::string(clipName);
    ++playCount_;
}

// Sound runs on real time: slowing the game does not stretch a clip.
void AudioSource::Update() {
    timer_.Advance(Time::unscaledDeltaTime(), clipLength);
}

void AudioSource::Load(const TemplateReader& values) {
    values.Read("clip", clip);
    values.Read("clipLength", clipLength);
    values.Read("volume", volume);
    values.Read("isMuted", isMuted);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::AudioSource)
