#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/visual/play_timer.h"

namespace engine {

// A burst of particles that plays for `duration` seconds of game time and then stops.
// Showing and hiding it is its object's active flag; hiding stops it.
class ParticleEffect : public ComponentOf<ParticleEffect> {
public:
    float duration = 1;  // game seconds
    Color color;
    bool isPlayOnEnable = false;  // plays whenever it comes alive or is shown, as spawned copies do

    void Play();
    void Stop() { timer_.Stop(); }
    bool isPlaying() const { return timer_.isRunning(); }
    int playCount() const { return playCount_; }  // plays since creation

    void Load(const TemplateReader& values) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    PlayTimer timer_;
    int playCount_ = 0;
};

}  // namespace engine
