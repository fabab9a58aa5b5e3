#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/shape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A volume that touches other colliders: solid (contacts, pushed apart when a body is
// dynamic) or a trigger (enter and exit events only). It takes part while enabled in an active
// hierarchy. The nearest body on its object or a parent carries it, so the colliders of child
// objects make one compound body; a collider without a body is static.
class Collider : public Component {
public:
    bool isTrigger = false;  // may be switched at any time; takes effect at the next fixed step
    Vec3 center;             // offset in the object's own space
    // Share of the normal push that a solid contact also takes off the sliding speed; two
    // colliders touching use the geometric mean of theirs, so one without friction slides.
    float friction = 0;

    // The nearest enabled Rigidbody on this object or its parents, or null.
    Rigidbody* attachedRigidbody() const;
    // The volume in world space from the object's current placement.
    virtual Shape WorldShape() const = 0;

    void Load(const TemplateReader& values) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;  // set while registered; the world outlives its objects
    uint32_t proxy_ = 0;
};

}  // namespace engine
