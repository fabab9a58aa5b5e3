/*
 * Gathers the forces, velocity changes and moves asked of a body between steps and spends them
 * together in Integrate. Requests are only stored when made, so here the transform changes nowhere
 * but in Integrate, which empties the store as it ends. Enabling registers the body with the
 * current world's physics; disabling takes it out of the world it had joined.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/world.h"

namespace engine {

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    isSleeping_ = false;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Impulse:
            // Uses the mass at the time of the call, while a stored force meets the mass found in
            // Integrate. 6 newton-seconds on 2 kg add 3 m/s.
            pendingVelocityChange_ += mass > 0 ? force / mass : Vec3{};
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

void Rigidbody::Sleep() {
    isSleeping_ = true;
    velocity = {};
    ClearPending();
}

void Rigidbody::MovePosition(Vec3 position) {
    movePosition_ = position;
    hasMovePosition_ = true;
    isSleeping_ = false;
}

void Rigidbody::MoveRotation(Quat rotation) {
    moveRotation_ = rotation;
    hasMoveRotation_ = true;
    isSleeping_ = false;
}

void Rigidbody::ClearPending() {
    pendingForce_ = {};
    pendingVelocityChange_ = {};
    hasMovePosition_ = false;
    hasMoveRotation_ = false;
}

// Semi-implicit Euler: the new velocity carries the body through the step.
void Rigidbody::Integrate(Vec3 gravity, float dt) {
    Transform& t = transform();
    if (hasMoveRotation_) t.SetRotation(moveRotation_);
    if (hasMovePosition_) t.SetPosition(movePosition_);
    if (isSimulated()) {
        float inverseMass = mass > 0 ? 1 / mass : 0;
        Vec3 acceleration = pendingForce_ * inverseMass + (useGravity ? gravity : Vec3{});
        velocity += pendingVelocityChange_ + acceleration * dt;
        // At a dt of 0.02 a drag of 5 keeps 0.9 of the velocity; above 50 the factor would turn
        // negative and reverse the body, hence the floor at 0.
        velocity *= std::max(0.0f, 1 - drag * dt);
        // A requested move has already placed the body, so its velocity adds no travel this step.
        if (!hasMovePosition_ && velocity != Vec3::Zero())
            t.SetPosition(t.position() + velocity * dt);
    }
    // Reached by kinematic and sleeping bodies too, so no request acts twice.
    ClearPending();
}

void Rigidbody::Load(const TemplateReader& values) {
    values.Read("mass", mass);
    values.Read("velocity", velocity);
    values.Read("useGravity", useGravity);
    values.Read("isKinematic", isKinematic);
    values.Read("drag", drag);
    // Written as a negation so that NaN fails as well.
    if (!(mass > 0)) values.Fail("mass", "a mass must be above 0");
    if (!(drag >= 0)) values.Fail("drag", "a drag cannot be negative");
}

void Rigidbody::OnEnable() {
    if (World* world = World::Current()) world->physics().Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::Rigidbody)
