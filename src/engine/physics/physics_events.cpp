#include "engine/physics/physics_world.h"

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

int CompareKeys(const auto& x, const auto& y) {
    if (x.serialA != y.serialA) return x.serialA < y.serialA ? -1 : 1;
    if (x.serialB != y.serialB) return x.serialB < y.serialB ? -1 : 1;
    return 0;
}

void WakeIfSleeping(Rigidbody* body) {
    if (body && body->IsSleeping()) body->WakeUp();
}

}  // namespace

// Walks the last step's touches against this step's, both in key order: a pair that stopped
// touching exits, a new one enters, and one whose kind changed (a collider switched isTrigger)
// exits as the old kind and enters as the new.
void PhysicsWorld::QueueChanges() {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < touching_.size() || j < contacts_.size()) {
        int order = i == touching_.size()   ? 1
                    : j == contacts_.size() ? -1
                                            : CompareKeys(touching_[i], contacts_[j]);
        bool isKindChanged = order == 0 && touching_[i].isTrigger != contacts_[j].isTrigger;
        if (order < 0 || isKindChanged) QueueEvent(touching_[i], false);
        if (order > 0 || isKindChanged) {
            const Contact& begun = contacts_[j];
            QueueEvent(begun, true);
            if (!begun.isTrigger) {
                WakeIfSleeping(proxies_[begun.slotA].body);
                WakeIfSleeping(proxies_[begun.slotB].body);
            }
        }
        if (order <= 0) ++i;
        if (order >= 0) ++j;
    }
    std::swap(touching_, contacts_);
}

void PhysicsWorld::QueueEvent(const Contact& contact, bool isEnter, uint32_t leavingSlot) {
    Event event;
    Collider* a = proxies_[contact.slotA].collider.Get();
    Collider* b = proxies_[contact.slotB].collider.Get();
    event.a = a;
    event.b = b;
    event.bodyA = a ? a->attachedRigidbody() : nullptr;
    event.bodyB = b ? b->attachedRigidbody() : nullptr;
    event.point = contact.shape.point;
    event.normal = contact.shape.normal;
    event.relativeVelocity = contact.relativeVelocity;
    event.isEnter = isEnter;
    event.isTrigger = contact.isTrigger;
    event.toA = contact.slotA != leavingSlot;
    event.toB = contact.slotB != leavingSlot;
    events_.push_back(event);
}

// Callbacks may enable, disable or destroy colliders, which queues more events; those go out
// in the same loop. Nothing here keeps a reference into the queue across a callback.
void PhysicsWorld::Drain() {
    if (isDraining_) return;
    isDraining_ = true;
    for (std::size_t i = 0; i < events_.size(); ++i) {
        Event event = events_[i];
        if (event.toA) Deliver(event, true);
        if (event.toB) Deliver(event, false);
    }
    events_.clear();
    isDraining_ = false;
}

// To the collider's own object, then to its body's object when that is another.
void PhysicsWorld::Deliver(const Event& event, bool toA) {
    Collider* self = (toA ? event.a : event.b).Get();
    if (!self) return;
    const Handle<Collider>& other = toA ? event.b : event.a;
    const Handle<Rigidbody>& otherBody = toA ? event.bodyB : event.bodyA;
    float sign = toA ? 1.0f : -1.0f;
    Handle<GameObject> own(&self->gameObject());
    Handle<GameObject> carrier;
    if (Rigidbody* body = (toA ? event.bodyA : event.bodyB).Get()) {
        if (&body->gameObject() != &self->gameObject()) carrier = &body->gameObject();
    }
    SendTo(own, event, other, otherBody, sign);
    if (carrier) SendTo(carrier, event, other, otherBody, sign);
}

// Everything is looked up again before each call, as the last call may have changed it.
void PhysicsWorld::SendTo(const Handle<GameObject>& target, const Event& event,
                          const Handle<Collider>& other, const Handle<Rigidbody>& otherBody,
                          float sign) {
    for (std::size_t i = 0;; ++i) {
        GameObject* object = target.Get();
        Collider* otherCollider = other.Get();
        if (!object || !otherCollider || i >= object->components().size()) return;
        Component& component = *object->components()[i];
        if (!component.isActiveAndEnabled()) continue;
        if (event.isTrigger) {
            if (event.isEnter) {
                component.OnTriggerEnter(*otherCollider);
            } else {
                component.OnTriggerExit(*otherCollider);
            }
            continue;
        }
        Collision collision{&otherCollider->gameObject(),
                            otherCollider,
                            otherBody.Get(),
                            event.point,
                            event.normal * sign,
                            event.relativeVelocity * sign};
        if (event.isEnter) {
            component.OnCollisionEnter(collision);
        } else {
            component.OnCollisionExit(collision);
        }
    }
}

}  // namespace engine
