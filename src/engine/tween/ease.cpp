/*
 * Maps linear progress to eased progress with one small function per shape. Evaluate uses the Ease
 * value as an index into kEases, so the table must keep the order of the enum, and `t` is not
 * clamped.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;             // overshoot of the Back shapes, about 10 %
constexpr float kInOutBack = kBack * 1.525f;  // the same overshoot once each half is squeezed

float Linear(float t) {
    return t;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return t * (2 - t);
}
float InOutQuad(float t) {
    // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}
float OutCubic(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
float InOutSine(float t) {
    return (1 - std::cos(kPi * t)) / 2;
}

float OutBack(float t) {
    float u = t - 1;
    // Passes the end before settling: at t = 0.5, u is -0.5 and the result about 1.088.
    return 1 + u * u * ((kBack + 1) * u + kBack);
}

float InOutBack(float t) {
    if (t < 0.5f) {
        float u = 2 * t;
        // Dips below the start first, to about -0.1 at t = 0.25; the other half mirrors this with
        // about 1.1 at 0.75.
        return u * u * ((kInOutBack + 1) * u - kInOutBack) / 2;
    }
    float u = 2 * t - 2;
    return (u * u * ((kInOutBack + 1) * u + kInOutBack) + 2) / 2;
}

using EaseFn = float (*)(float);
constexpr EaseFn kEases[] = {Linear,   InQuad,    OutQuad, InOutQuad,
                             OutCubic, InOutSine, OutBack, InOutBack};

}  // namespace

float Evaluate(Ease ease, float t) {
    return kEases[static_cast<int>(ease)](t);
}

}  // namespace engine
