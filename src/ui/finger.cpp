/*
 * Drives the hand through flying in, tapping and flying back. Each flight carries its next step as
 * a completion callback, so tapping and the countdown begin only on arrival, and the body is
 * hidden only once it is back. Separate tween members hold the flight and the countdown, so either
 * can be replaced without touching the other.
 */
#include "ui/finger.h"

#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"
#include "game/timed_boosts.h"

namespace Spindrel {

void Finger::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<Finger>;
    static constexpr engine::Field<Finger> kFields[] = {
        F::Value<&Finger::startPos>("startPos"),
        F::Value<&Finger::targetPos>("targetPos"),
        F::Value<&Finger::skinnedMeshRenderer>("skinnedMeshRenderer"),
        F::Value<&Finger::anim>("anim"),
        F::Value<&Finger::fingerTimerFiller>("fingerTimerFiller"),
        F::Value<&Finger::fingerTimerText>("fingerTimerText"),
        F::Value<&Finger::fingerTimerParent>("fingerTimerParent"),
        F::Value<&Finger::clickParticle>("clickParticle"),
    };
    engine::LoadFields(values, *this, kFields);
}

void Finger::StartAnimation(float time) {
    SetBodyShown(true);
    // The countdown waits for arrival, so StartAnimation(30) shows 30 s at once, holds it for the
    // 2 s flight and reaches 0 about 32 s after the call.
    FlyTo(targetPos, [this, time] {
        SetTapping(true);
        StartFingerTimer(time);
    });
    if (engine::GameObject* timer = fingerTimerParent.Get()) timer->SetActive(true);
    remainedTime = time;
    BoostCountdown{fingerTimerFiller, fingerTimerText}.Fill(remainedTime);
}

void Finger::StopAnimation() {
    SetTapping(false);
    // The body stays visible during the way back; hiding it here directly would make the flight
    // unseen.
    FlyTo(startPos, [this] { SetBodyShown(false); });
    if (engine::GameObject* timer = fingerTimerParent.Get()) timer->SetActive(false);
}

void Finger::StartFingerTimer(float time) {
    // The previous countdown is ended first, or two would write the same ring, text and
    // remainedTime.
    _countdown.Kill();
    _countdown = BoostCountdown{fingerTimerFiller, fingerTimerText}.Run(
        *this, time, [this](float remained) { remainedTime = remained; });
}

void Finger::PlayClickParticle() {
    if (engine::ParticleEffect* effect = clickParticle.Get()) effect->Play();
}

void Finger::OnAnimationEvent(std::string_view function) {
    // Events with other names are ignored, so the string must match the animation's event exactly.
    if (function == "PlayClickParticle") PlayClickParticle();
}

// The flight's tween belongs to this object, so its completion never outlives the hand.
void Finger::FlyTo(engine::Vec3 to, std::function<void()> onArrival) {
    // Without this, the old and new flights would both move the hand, and the old arrival step
    // could still run.
    _flight.Kill();
    _flight =
        engine::tween::Move(gameObject(), to, kFlightSeconds).OnComplete(std::move(onArrival));
}

void Finger::SetBodyShown(bool isShown) const {
    if (engine::MeshRenderer* body = skinnedMeshRenderer.Get()) body->SetEnabled(isShown);
}

void Finger::SetTapping(bool isOn) const {
    if (engine::Animator* tapping = anim.Get()) tapping->SetEnabled(isOn);
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::Finger)
