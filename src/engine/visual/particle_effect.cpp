/*
 * Runs a burst of particles as a timer: Play starts it and counts the play, OnEnable may call
 * Play, and Update advances it by game time against `duration`.
 */
#include "engine/visual/particle_effect.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace engine {

void ParticleEffect::Play() {
    timer_.Start();
    ++playCount_;
}

void ParticleEffect::OnEnable() {
    if (isPlayOnEnable) Play();
}

void ParticleEffect::Update() {
    timer_.Advance(Time::deltaTime(), duration);
}

void ParticleEffect::Load(const TemplateReader& values) {
    values.Read("duration", duration);
    values.Read("color", color);
    values.Read("isPlayOnEnable", isPlayOnEnable);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::ParticleEffect)
