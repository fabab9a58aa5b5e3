#pragma once

#include "engine/math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// A solid contact as one side sees it: every field but the point describes the other side.
struct Collision {
    GameObject* gameObject = nullptr;  // the other collider's object
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other collider's body; null for a static collider
    Vec3 point;
    Vec3 normal;            // unit, from the other side towards this one
    Vec3 relativeVelocity;  // the other side's velocity minus this side's, m/s
};

}  // namespace engine
