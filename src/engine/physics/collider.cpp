#include "engine/physics/collider.h"

#include "engine/assets/template_reader.h"
#include "engine/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace engine {

namespace {

Rigidbody* FirstEnabledBody(const GameObject& start) {
    for (const GameObject* o = &start; o; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

}  // namespace

void Collider::FindBodies() const {
    nearestBody_ = nullptr;
    hasFartherBodies_ = false;
    for (const GameObject* o = &gameObject(); o && !hasFartherBodies_; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (!body) continue;
            if (nearestBody_) {
                hasFartherBodies_ = true;
                break;
            }
            nearestBody_ = body;
        }
    }
    bodiesVersion_ = GameObject::structureVersion();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (bodiesVersion_ != GameObject::structureVersion()) FindBodies();
    if (!nearestBody_ || nearestBody_->isActiveAndEnabled()) return nearestBody_;
    return hasFartherBodies_ ? FirstEnabledBody(gameObject()) : nullptr;
}

void Collider::Load(const TemplateReader& values) {
    values.Read("isTrigger", isTrigger);
    values.Read("center", center);
    values.Read("friction", friction);
    if (!(friction >= 0)) values.Fail("friction", "a friction cannot be negative");
}

void Collider::OnEnable() {
    if (World* world = World::Current()) world->physics().Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
