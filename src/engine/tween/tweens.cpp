#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/world.h"

// The getters and setters below hold a raw transform: the tween system calls them only while
// the target, which owns that transform, lives.
namespace engine::tween {
namespace {

template <class T>
Tween Value(Object* target, std::function<T()> get, std::function<void(T)> set, T to,
            float duration) {
    return Tweens().Add(target, ValueTrack<T>{std::move(get), std::move(set), to, {}}, duration);
}

Tween Rotation(GameObject& target, std::function<Quat()> get, std::function<void(Quat)> set,
               Vec3 toEuler, float duration, RotateMode mode) {
    RotationTrack track{std::move(get), std::move(set), toEuler, mode, {}, {}, {}};
    return Tweens().Add(&target, std::move(track), duration);
}

}  // namespace

TweenSystem& Tweens() {
    return World::Current()->tweens();
}

Tween Move(GameObject& target, Vec3 to, float duration) {
    Transform* t = &target.transform();
    return Value<Vec3>(
        &target, [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, to, duration);
}

Tween LocalMove(GameObject& target, Vec3 to, float duration) {
    Transform* t = &target.transform();
    return Value<Vec3>(
        &target, [t] { return t->localPosition; }, [t](Vec3 v) { t->localPosition = v; }, to,
        duration);
}

Tween LocalMoveY(GameObject& target, float to, float duration) {
    Transform* t = &target.transform();
    return Value<float>(
        &target, [t] { return t->localPosition.y; }, [t](float y) { t->localPosition.y = y; }, to,
        duration);
}

Tween Rotate(GameObject& target, Vec3 toEuler, float duration, RotateMode mode) {
    Transform* t = &target.transform();
    return Rotation(
        target, [t] { return t->rotation(); }, [t](Quat q) { t->SetRotation(q); }, toEuler,
        duration, mode);
}

Tween LocalRotate(GameObject& target, Vec3 toEuler, float duration, RotateMode mode) {
    Transform* t = &target.transform();
    return Rotation(
        target, [t] { return t->localRotation; }, [t](Quat q) { t->localRotation = q; }, toEuler,
        duration, mode);
}

Tween Scale(GameObject& target, Vec3 to, float duration) {
    Transform* t = &target.transform();
    return Value<Vec3>(
        &target, [t] { return t->localScale; }, [t](Vec3 v) { t->localScale = v; }, to, duration);
}

Tween Scale(GameObject& target, float to, float duration) {
    return Scale(target, Vec3{to, to, to}, duration);
}

Tween Shake(GameObject& target, float duration, Vec3 strength, int vibrato, float randomness,
            bool fadeOut) {
    Transform* t = &target.transform();
    ShakeTrack track;
    track.get = [t] { return t->localPosition; };
    track.set = [t](Vec3 v) { t->localPosition = v; };
    track.strength = strength;
    track.randomness = randomness;
    track.segments =
        std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    track.isFading = fadeOut;
    return Tweens().Add(&target, std::move(track), duration).SetEase(Ease::Linear);
}

Tween Shake(GameObject& target, float duration, float strength, int vibrato, float randomness,
            bool fadeOut) {
    return Shake(target, duration, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Tween Float(Object* target, float from, float to, float duration,
            std::function<void(float)> onValue) {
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
    return Tweens().AddSequence();
}

void KillTweensOf(const Object& target) {
    Tweens().KillTweensOf(target);
}

bool IsTweening(const Object& target) {
    return Tweens().IsTweening(target);
}

}  // namespace engine::tween
