#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A ball; the largest axis of the object's world scale scales its radius.
class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    float radius = 0.5f;

    Shape WorldShape() const override;
    Vec3 ShapeSize() const override { return {radius, 0, 0}; }
    void Load(const TemplateReader& values) override;
};

}  // namespace engine
