/*
 * Reads start values and writes eased values for each kind of tween track. StartTrack and
 * ApplyTrack pick the Start or Apply overload for the kind held. Start must run first, and only
 * once, because it records where the motion begins and turns a relative end into an absolute one.
 * Apply then derives each value from that record and the progress alone, so progress may jump or
 * go backwards.
 */
#include "engine/tween/tween_track.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/transform.h"

namespace engine {
namespace {

template <class T>
T Sum(T a, T b) {
    return a + b;
}
Color Sum(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Exact at both ends: a + (b - a) * 1 need not give b back in floating point. Eased progress
// may leave [0, 1], so nothing is clamped.
template <class T>
T Between(T a, T b, float e) {
    if (e == 0.0f) return a;
    if (e == 1.0f) return b;
    return Lerp(a, b, e);
}

Vec3 Read(const TransformTrack& track) {
    const Transform& t = *track.transform;
    switch (track.property) {
        case TransformProperty::Position:
            return t.position();
        case TransformProperty::LocalPosition:
            return t.localPosition;
        case TransformProperty::LocalPositionY:
            return {0, t.localPosition.y, 0};
        case TransformProperty::LocalScale:
            return t.localScale;
    }
    return {};
}

void Write(const TransformTrack& track, Vec3 v) {
    Transform& t = *track.transform;
    switch (track.property) {
        case TransformProperty::Position:
            t.SetPosition(v);
            break;
        case TransformProperty::LocalPosition:
            t.localPosition = v;
            break;
        case TransformProperty::LocalPositionY:
            // Leaves x and z to whatever else moves them.
            t.localPosition.y = v.y;
            break;
        case TransformProperty::LocalScale:
            t.localScale = v;
            break;
    }
}

Quat Read(const RotationTrack& track) {
    return track.isLocal ? track.transform->localRotation : track.transform->rotation();
}

void Write(const RotationTrack& track, Quat q) {
    if (track.isLocal) {
        track.transform->localRotation = q;
    } else {
        track.transform->SetRotation(q);
    }
}

void Start(TransformTrack& track, bool isRelative) {
    track.start = Read(track);
    // With a start of 3 and an offset of 2 the end becomes 5; a second run would add the offset
    // again.
    if (isRelative) track.to = track.start + track.to;
}

template <class T>
void Start(ValueTrack<T>& track, bool isRelative) {
    track.start = track.get();
    if (isRelative) track.to = Sum(track.start, track.to);
}

void Start(RotationTrack& track, bool isRelative) {
    track.start = Read(track);
    track.startEuler = track.start.EulerAngles();
    // Angles add without wrapping, so 90 plus 720 gives 810 and Beyond360 makes both turns. The
    // quaternion made from them below holds only the final orientation.
    if (isRelative) track.toEuler = track.startEuler + track.toEuler;
    track.to = Quat::Euler(track.toEuler);
    track.arc = MakeArc(track.start, track.to);
}

// Each swing heads roughly back the way the last came, by up to `randomness` degrees off.
void Start(ShakeTrack& track, bool /*isRelative*/) {
    track.origin = track.transform->localPosition;
    track.points.clear();
    track.points.push_back({});
    float angle = Random::Range(0.0f, 360.0f, Random::Stream::looks);
    // Makes segments - 1 swings between two zero points, so segments + 1 points in all. With 4
    // fading segments the sizes are 0.75, 0.5 and 0.25.
    for (int k = 1; k < track.segments; ++k) {
        float size = track.isFading ? float(track.segments - k) / float(track.segments) : 1.0f;
        float radians = angle * kDegToRad;
        Vec3 swing{std::cos(radians) * track.strength.x, std::sin(radians) * track.strength.y,
                   Random::Range(-1.0f, 1.0f, Random::Stream::looks) * track.strength.z};
        track.points.push_back(swing * size);
        angle += 180.0f + Random::Range(-track.randomness, track.randomness, Random::Stream::looks);
    }
    track.points.push_back({});
}

// Does nothing, but std::visit needs an overload for every kind; a chain's tweens are started one
// by one as they are reached.
void Start(SequenceTrack& /*track*/, bool /*isRelative*/) {}

void Apply(TransformTrack& track, float e) {
    Write(track, Between(track.start, track.to, e));
}

template <class T>
void Apply(ValueTrack<T>& track, float e) {
    track.set(Between(track.start, track.to, e));
}

void Apply(RotationTrack& track, float e) {
    // The ends use the stored rotations, free of rounding from the interpolation.
    if (e == 0.0f || e == 1.0f) {
        Write(track, e == 0.0f ? track.start : track.to);
    } else if (track.mode == RotateMode::Shortest) {
        Write(track, ArcAt(track.arc, e));
    } else {
        Write(track, Quat::Euler(Lerp(track.startEuler, track.toEuler, e)));
    }
}

void Apply(ShakeTrack& track, float e) {
    // Clamped because an ease that overshoots would index outside the points. With 4 segments, 0.6
    // gives x = 2.4, which is 0.4 of the way from points[2] to points[3].
    float x = Clamp(e, 0, 1) * float(track.segments);
    // At progress 1, x equals segments; the cap keeps k + 1 on the last point.
    int k = std::min(int(x), track.segments - 1);
    track.transform->localPosition =
        track.origin + Lerp(track.points[k], track.points[k + 1], x - float(k));
}

void Apply(SequenceTrack& /*track*/, float /*e*/) {}

}  // namespace

void StartTrack(TweenTrack& track, bool isRelative) {
    std::visit([isRelative](auto& t) { Start(t, isRelative); }, track);
}

void ApplyTrack(TweenTrack& track, float e) {
    std::visit([e](auto& t) { Apply(t, e); }, track);
}

}  // namespace engine
