/*
 * Converts a box given in object space into the world-space Shape, and loads and checks its size.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/transform.h"

namespace engine {

Shape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    Quat rotation = t.rotation();
    Vec3 s = t.lossyScale();
    Shape shape;
    shape.kind = Shape::Kind::Box;
    shape.center = t.TransformPoint(center);
    // The axes carry rotation only and stay unit length; scale goes into halfSize.
    shape.axes[0] = rotation * Vec3::Right();
    shape.axes[1] = rotation * Vec3::Up();
    shape.axes[2] = rotation * Vec3::Forward();
    // A mirrored object has negative scale, but half sizes must not be: size 2 at scale -3 gives
    // 3.
    shape.halfSize =
        Vec3{std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)} * 0.5f;
    return shape;
}

void BoxCollider::Load(const TemplateReader& values) {
    Collider::Load(values);
    values.Read("size", size);
    // Written as a negation so that NaN fails too; zero is accepted.
    if (!(size.x >= 0 && size.y >= 0 && size.z >= 0)) {
        values.Fail("size", "a box size cannot be negative");
    }
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::BoxCollider)
