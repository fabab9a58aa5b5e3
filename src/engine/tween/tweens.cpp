/*
 * Offers the calls that create tweens. Each builds a track with the property to change and its end
 * value and hands it to the tween system of the current world, which plays it from then on. Calls
 * on a game object also pass it as the target, so the tween is dropped before its transform
 * pointer can go stale. Start values are left empty here and read when the tween starts, after any
 * delay.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/world.h"

namespace engine::tween {
namespace {

template <class T>
Tween Value(Object* target, std::function<T()> get, std::function<void(T)> set, T to,
            float duration) {
    return Tweens().Add(target, ValueTrack<T>{std::move(get), std::move(set), to, {}}, duration);
}

Tween Moving(GameObject& target, TransformProperty property, Vec3 to, float duration) {
    return Tweens().Add(&target, TransformTrack{&target.transform(), property, to, {}}, duration);
}

Tween Rotation(GameObject& target, bool isLocal, Vec3 toEuler, float duration, RotateMode mode) {
    RotationTrack track{&target.transform(), isLocal, toEuler, mode, {}, {}, {}, {}};
    return Tweens().Add(&target, track, duration);
}

}  // namespace

TweenSystem& Tweens() {
    // A world must be current, since the pointer is followed without a check.
    return World::Current()->tweens();
}

Tween Move(GameObject& target, Vec3 to, float duration) {
    return Moving(target, TransformProperty::Position, to, duration);
}

Tween LocalMove(GameObject& target, Vec3 to, float duration) {
    return Moving(target, TransformProperty::LocalPosition, to, duration);
}

Tween LocalMoveY(GameObject& target, float to, float duration) {
    // Only y is written back; the zeros are never applied.
    return Moving(target, TransformProperty::LocalPositionY, {0, to, 0}, duration);
}

Tween Rotate(GameObject& target, Vec3 toEuler, float duration, RotateMode mode) {
    return Rotation(target, false, toEuler, duration, mode);
}

Tween LocalRotate(GameObject& target, Vec3 toEuler, float duration, RotateMode mode) {
    return Rotation(target, true, toEuler, duration, mode);
}

Tween Scale(GameObject& target, Vec3 to, float duration) {
    return Moving(target, TransformProperty::LocalScale, to, duration);
}

Tween Scale(GameObject& target, float to, float duration) {
    return Scale(target, Vec3{to, to, to}, duration);
}

Tween Shake(GameObject& target, float duration, Vec3 strength, int vibrato, float randomness,
            bool fadeOut) {
    ShakeTrack track;
    track.transform = &target.transform();
    track.strength = strength;
    track.randomness = randomness;
    // Swings per second times seconds: a vibrato of 10 over 0.5 s makes 5 segments. At least 2 are
    // needed, as a single segment would run from zero to zero with no swing.
    track.segments =
        std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    track.isFading = fadeOut;
    // Linear progress gives each segment the same time; the default OutQuad would hurry through
    // the first ones.
    return Tweens().Add(&target, std::move(track), duration).SetEase(Ease::Linear);
}

Tween Shake(GameObject& target, float duration, float strength, int vibrato, float randomness,
            bool fadeOut) {
    return Shake(target, duration, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Tween Float(Object* target, float from, float to, float duration,
            std::function<void(float)> onValue) {
    // The getter gives the fixed `from` and reads nothing from the target. The type is spelled out
    // because std::function's argument cannot be deduced from a lambda.
    return Value<float>(
        target, [from] { return from; }, std::move(onValue), to, duration);
}

Tween To(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
         float duration) {
    return Value(target, std::move(get), std::move(set), to, duration);
}

Tween To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
         float duration) {
    return Value(target, std::move(get), std::move(set), to, duration);
}

Tween To(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
         float duration) {
    return Value(target, std::move(get), std::move(set), to, duration);
}

Sequence CreateSequence() {
    // An empty chain has no length, so it finishes at the next Update unless it is filled, paused
    // or delayed before then.
    return Tweens().AddSequence();
}

void KillTweensOf(const Object& target) {
    Tweens().KillTweensOf(target);
}

bool IsTweening(const Object& target) {
    return Tweens().IsTweening(target);
}

}  // namespace engine::tween
