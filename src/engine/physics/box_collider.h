#pragma once

#include "engine/physics/collider.h"

namespace engine {

// An oriented box: it turns with the object and its world scale stretches it.
class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vec3 size = Vec3::One();  // full edge lengths in the object's own space

    Shape WorldShape() const override;
    Vec3 ShapeSize() const override { return size; }
    void Load(const TemplateReader& values) override;
};

}  // namespace engine
