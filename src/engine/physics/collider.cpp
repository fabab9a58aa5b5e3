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

void Collider::FindOwnBody() const {
    ownBody_ = nullptr;
    for (const auto& component : gameObject().components()) {
        if (auto* body = dynamic_cast<Rigidbody*>(component.get())) {
            ownBody_ = body;
            break;
        }
    }
    ownBodyVersion_ = gameObject().componentsVersion();
}

// The common case, a body on the collider's own object, is found without a walk.
Rigidbody* Collider::attachedRigidbody() const {
    if (ownBodyVersion_ != gameObject().componentsVersion()) FindOwnBody();
    if (ownBody_ && ownBody_->isActiveAndEnabled()) return ownBody_;
    return FirstEnabledBody(gameObject());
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
