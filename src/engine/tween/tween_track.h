#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace engine {

class Transform;

// Shortest: the rotation goes the short way to the end rotation. Beyond360: the Euler angles
// move to the end angles, so that a turn of 720 degrees turns twice.
enum class RotateMode { Shortest, Beyond360 };

// What a tween moves and how. Getters and setters reach the target; the tween system calls
// them only while the target lives.
template <class T>
struct ValueTrack {
    std::function<T()> get;
    std::function<void(T)> set;
    T to{};  // an offset until the start while the tween is relative
    T start{};
};

// A value of a transform, read and written in place. The tween system reaches it only while
// the target, which owns the transform, lives. LocalPositionY moves y alone.
enum class TransformProperty : uint8_t { Position, LocalPosition, LocalPositionY, LocalScale };

struct TransformTrack {
    Transform* transform = nullptr;
    TransformProperty property = TransformProperty::LocalPosition;
    Vec3 to;  // an offset until the start while the tween is relative
    Vec3 start;
};

struct RotationTrack {
    Transform* transform = nullptr;
    bool isLocal = false;
    Vec3 toEuler;  // degrees
    RotateMode mode = RotateMode::Shortest;
    Quat start;
    Quat to;
    Vec3 startEuler;
    SlerpArc arc;  // from start to to, once started
};

// Position offsets from the start, one per segment boundary, visited in turn; the first and
// last are zero, so the shake ends where it began.
struct ShakeTrack {
    Transform* transform = nullptr;  // its local position shakes
    Vec3 strength;
    float randomness = 90;  // degrees a swing may turn away from straight back
    int segments = 2;
    bool isFading = true;
    Vec3 origin;
    std::vector<Vec3> points;
};

struct SequenceEntry {
    uint32_t slot = 0;
    uint32_t generation = 0;
    double at = 0;                   // seconds into the chain
    double span = 0;                 // delay and every loop of the tween
    std::function<void()> callback;  // set for a callback entry, which has no tween
};

struct SequenceTrack {
    std::vector<SequenceEntry> entries;
    double lastAt = 0;      // where a Join goes
    bool isAtStart = true;  // callbacks at the current time have not run yet
};

using TweenTrack = std::variant<TransformTrack, ValueTrack<float>, ValueTrack<Vec3>,
                                ValueTrack<Color>, RotationTrack, ShakeTrack, SequenceTrack>;

// Reads the start values; a relative end becomes an offset from them. A shake draws its
// swings here, from engine::Random.
void StartTrack(TweenTrack& track, bool isRelative);
// Sets the value at eased progress `e`: exactly the start at 0 and exactly the end at 1.
// A chain is played by the tween system instead.
void ApplyTrack(TweenTrack& track, float e);

}  // namespace engine
