#pragma once

#include <functional>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

// Tweens of the current world (there must be one), named after what they move. Durations are
// seconds, angles degrees. Start values are read at the tween's first step after its delay.
namespace engine::tween {

TweenSystem& Tweens();

Tween Move(GameObject& target, Vec3 to, float duration);
Tween LocalMove(GameObject& target, Vec3 to, float duration);
Tween LocalMoveY(GameObject& target, float to, float duration);
Tween Rotate(GameObject& target, Vec3 toEuler, float duration,
             RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(GameObject& target, Vec3 toEuler, float duration,
                  RotateMode mode = RotateMode::Shortest);
Tween Scale(GameObject& target, Vec3 to, float duration);
Tween Scale(GameObject& target, float to, float duration);

// Swings the local position about where it starts and comes back there: `vibrato` swings a
// second, each up to `strength` along each axis (a number shakes in the local x-y plane),
// turned by up to `randomness` degrees from straight back, shrinking towards the end when
// `fadeOut`. Linear unless eased otherwise; the swings are drawn from engine::Random.
Tween Shake(GameObject& target, float duration, Vec3 strength, int vibrato = 10,
            float randomness = 90, bool fadeOut = true);
Tween Shake(GameObject& target, float duration, float strength, int vibrato = 10,
            float randomness = 90, bool fadeOut = true);

// A number from `from` to `to`, handed to `onValue` at every step. `target` may be null.
Tween Float(Object* target, float from, float to, float duration,
            std::function<void(float)> onValue);

// Any value reached through a getter and a setter, which are called only while `target`
// lives (a null target never ends the tween).
Tween To(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
         float duration);
Tween To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
         float duration);
Tween To(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
         float duration);

Sequence CreateSequence();

void KillTweensOf(const Object& target);
bool IsTweening(const Object& target);

}  // namespace engine::tween
