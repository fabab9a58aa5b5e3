/*
 * Gives the physics a ball in world space, computed from the object's transform at each call, and
 * loads its radius after the values shared by colliders.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/transform.h"

namespace engine {

Shape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    Vec3 s = t.lossyScale();
    Shape shape;
    shape.kind = Shape::Kind::Sphere;
    shape.center = t.TransformPoint(center);
    // Absolute values keep a mirrored object's radius positive: 0.5 under scale (1, -3, 2) becomes
    // 1.5.
    shape.radius = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return shape;
}

void SphereCollider::Load(const TemplateReader& values) {
    Collider::Load(values);
    values.Read("radius", radius);
    // Zero is allowed; NaN fails along with negatives.
    if (!(radius >= 0)) values.Fail("radius", "a radius cannot be negative");
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::SphereCollider)
