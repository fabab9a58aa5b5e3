#pragma once

#include <limits>
#include <vector>

#include "engine/math.h"
#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;  // of the surface hit, unit
    float distance = 0;

    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

// Queries and settings of the current world's physics.
struct Physics {
    // Every layer but "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider whose surface the ray enters within `maxDistance` (metres along the
    // ray), among the layers of `layerMask`. Colliders that hold the ray's origin are not hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers, bool hitTriggers = true);
    // Every such hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              bool hitTriggers = true);
    // Two colliders that ignore each other neither touch nor send events; this lasts until
    // it is undone or either collider is disabled.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static Vec3 gravity();  // m/s²
    static void SetGravity(Vec3 value);
};

}  // namespace engine
