/*
 * Ties a collider to the physics world: enabling registers it with the current world, disabling
 * takes it out of the one it joined, and its body is searched for anew on each call.
 */
#include "engine/physics/collider.h"

#include "engine/assets/template_reader.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

void Collider::Load(const TemplateReader& values) {
    values.Read("isTrigger", isTrigger);
    values.Read("center", center);
    values.Read("friction", friction);
    // The test is negated so that NaN is turned down along with negative values.
    if (!(friction >= 0)) values.Fail("friction", "a friction cannot be negative");
}

void Collider::OnEnable() {
    if (World* world = World::Current()) world->physics().Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
