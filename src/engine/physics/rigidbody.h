#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,          // newtons, acting through the next fixed step only
    Impulse,        // newton-seconds, at once at the next fixed step
    VelocityChange  // m/s, at once at the next fixed step, whatever the mass
};

// Makes its object (and the colliders of its children) a body. A dynamic body falls, carries
// its velocity and is pushed out of solid colliders; a kinematic one moves only where it is
// put, through its transform or MovePosition/MoveRotation. The body moves its object through
// Transform::SetPosition, so a body under a moving parent rides along with it.
class Rigidbody : public ComponentOf<Rigidbody> {
public:
    float mass = 1;  // kg
    Vec3 velocity;   // m/s; writing it does not wake a sleeping body
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0;  // share of the velocity lost per second

    // Takes effect at the next fixed step and wakes the body; ignored by kinematic bodies.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // A sleeping body stands still, keeping no velocity and no pending force, until
    // WakeUp, AddForce, a move or a new solid contact wakes it.
    void Sleep();
    void WakeUp() { isSleeping_ = false; }
    bool IsSleeping() const { return isSleeping_; }
    // Puts the body there at the next fixed step.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void Load(const TemplateReader& values) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool isSimulated() const { return !isKinematic && !isSleeping_; }
    // What a contact may move of this body: 1/mass while it is simulated, else 0.
    float solverInverseMass() const { return isSimulated() && mass > 0 ? 1 / mass : 0; }
    void Integrate(Vec3 gravity, float dt);
    void ClearPending();

    Vec3 pendingForce_;
    Vec3 pendingVelocityChange_;
    Vec3 movePosition_;
    Quat moveRotation_;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    bool isSleeping_ = false;
    Vec3 push_;                      // contact correction gathered during a step
    PhysicsWorld* world_ = nullptr;  // set while registered; the world outlives its objects
    uint32_t slot_ = 0;
};

}  // namespace engine
