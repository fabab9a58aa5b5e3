#pragma once

#include "engine/math.h"

namespace engine {

struct Aabb {
    Vec3 min;
    Vec3 max;
};

// A collider's volume in world space, taken afresh from its transform whenever it is needed.
struct Shape {
    enum class Kind { Sphere, Box };

    Kind kind = Kind::Sphere;
    Vec3 center;
    float radius = 0;                                             // sphere
    Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};  // box: unit axes
    Vec3 halfSize;                                                // box: half extents on them
};

// How two shapes meet: moving the first by `normal` (unit) times `depth` parts them. A negative
// depth is a gap narrower than the margin asked for.
struct ShapeContact {
    Vec3 point;
    Vec3 normal = Vec3::Up();
    float depth = 0;
};

// Bounds grown by `margin` on every side.
Aabb Bounds(const Shape& shape, float margin);
inline bool Overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}
// Whether the shapes overlap or lie closer than `margin`; fills `out` when they do.
bool FindContact(const Shape& a, const Shape& b, float margin, ShapeContact& out);
// Where a ray along the unit `direction` enters the shape from outside, no farther than
// `maxDistance`. A ray that starts inside misses.
bool CastRay(const Shape& shape, const Ray& ray, float maxDistance, float& distance, Vec3& normal);

}  // namespace engine
