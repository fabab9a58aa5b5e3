/*
 * Builds, combines and takes apart unit quaternions. Euler and EulerAngles are inverses up to the
 * choice of equivalent angles, so a change to the rotation order in one must be made in the other.
 * Slerp is MakeArc followed by ArcAt, which lets callers keep the arc and vary only the fraction.
 */
#include "engine/math.h"

#include <algorithm>

namespace engine {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
    return AngleAxis(d.y, Vec3::Up()) * AngleAxis(d.x, Vec3::Right()) *
           AngleAxis(d.z, Vec3::Forward());
}

static float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 there and becomes 270 here.
    if (d < 0) d += 360.0f;
    // Values a hair under 360 read as 0, so that whole turns compare equal.
    return d >= 359.9995f ? 0.0f : d;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    float sinX = 2 * (w * x - y * z);
    // Rounding can push the value just past 1, where asin would give NaN.
    sinX = Clamp(sinX, -1, 1);
    float ex = std::asin(sinX);
    float ey, ez;
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    } else {
        // With the pitch near 90 degrees up or down, yaw and roll turn about the same line, so yaw
        // takes the whole turn and roll is set to 0.
        ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
        ez = 0;
    }
    return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negation are the same rotation, hence the absolute value.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

SlerpArc MakeArc(Quat a, Quat b) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    SlerpArc arc{a, b};
    arc.isNear = d > 0.9995f;
    if (!arc.isNear) {
        arc.theta = std::acos(d);
        arc.sinTheta = std::sin(arc.theta);
    }
    return arc;
}

Quat ArcAt(const SlerpArc& arc, float t) {
    const Quat& a = arc.from;
    const Quat& b = arc.to;
    // The sine of a tiny angle is close to 0, so dividing by it would be inexact or give NaN.
    if (arc.isNear) {
        return Quat{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)}
            .Normalized();
    }
    float sa = std::sin((1 - t) * arc.theta) / arc.sinTheta;
    float sb = std::sin(t * arc.theta) / arc.sinTheta;
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

Quat Slerp(Quat a, Quat b, float t) {
    return ArcAt(MakeArc(a, b), t);
}

}  // namespace engine
