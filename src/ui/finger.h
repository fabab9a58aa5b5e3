#pragma once

#include <functional>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween/tween.h"
#include "engine/visual/animation_event_receiver.h"
#include "engine/visual/animator.h"
#include "engine/visual/mesh_renderer.h"
#include "engine/visual/particle_effect.h"
#include "engine/visual/ring_shape.h"
#include "engine/visual/text_mesh.h"

namespace Spindrel {

// The auto-clicker hand: it flies in, taps while the boost runs and shows the seconds left on
// a ring, then flies back and hides. Its tapping animation sits on the same object and calls
// PlayClickParticle through an animation event.
//
// Template values: "startPos", "targetPos" (world positions), "skinnedMeshRenderer", "anim",
// "fingerTimerFiller", "fingerTimerText", "fingerTimerParent", "clickParticle".
class Finger : public engine::ComponentOf<Finger>, public engine::AnimationEventReceiver {
public:
    // Seconds of each flight, in or out.
    static constexpr float kFlightSeconds = 2;

    engine::Vec3 startPos;
    engine::Vec3 targetPos;
    engine::Handle<engine::MeshRenderer> skinnedMeshRenderer;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::RingShape> fingerTimerFiller;
    engine::Handle<engine::TextMesh> fingerTimerText;
    engine::Handle<engine::GameObject> fingerTimerParent;
    float remainedTime = 0;  // seconds
    engine::Handle<engine::ParticleEffect> clickParticle;

    void Load(const engine::TemplateReader& values) override;

    // Shows the hand and a full ring of `time` seconds at once, flies the hand in, and on
    // arrival starts tapping and the countdown.
    void StartAnimation(float time);
    // Stops tapping, hides the ring at once and flies the hand back, hiding it on arrival.
    void StopAnimation();
    // Runs the ring and the seconds left down to 0 over `time` seconds.
    void StartFingerTimer(float time);
    void PlayClickParticle();

    void OnAnimationEvent(std::string_view function) override;

private:
    // The hand goes one way at a time: a new flight replaces the one under way.
    void FlyTo(engine::Vec3 to, std::function<void()> onArrival);
    void SetBodyShown(bool isShown) const;
    void SetTapping(bool isOn) const;

    engine::Tween _flight;
    engine::Tween _countdown;
};

}  // namespace Spindrel
