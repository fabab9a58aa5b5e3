#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/shape.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
struct RaycastHit;

// Light physics of one world: bodies, colliders, contacts, triggers and rays. Colliders and
// bodies take part while enabled in an active hierarchy. The events of a step go out after all
// of its detection, ordered by the colliders of each pair in the order they joined. A collider
// that leaves while touching sends the exit to the other side only, at once (or, during a
// dispatch, later in that dispatch), so that the leaving collider is still there to be named.
// An event reaches the active and enabled components of the collider's object, then of its
// body's object when that is another.
class PhysicsWorld {
public:
    static constexpr float kEarthGravity = -9.81f;  // m/s²
    // Colliders this close count as touching, so a body at rest on another does not flicker
    // between touching and not.
    static constexpr float kContactOffset = 0.01f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity{0, kEarthGravity, 0};

    // Advances every body by one fixed step of `dt` seconds and sends the contact and trigger
    // events.
    void Step(float dt);

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                 bool hitTriggers) const;
    // Appends every hit, nearest first.
    void RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers,
                    std::vector<RaycastHit>& hits) const;
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);

    // Called by colliders and bodies as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

private:
    using ObjectId = uint64_t;  // slot and generation of a collider object
    static constexpr uint32_t kNoSlot = UINT32_MAX;

    struct Proxy {
        Handle<Collider> collider;
        uint64_t serial = 0;  // order of joining; 0 marks a free slot
        ObjectId id = 0;
        // Taken at the start of each step, for that step's detection only.
        Rigidbody* body = nullptr;
        Shape shape;
        bool isTrigger = false;
        float friction = 0;
    };
    // Two colliders that touch; A joined first.
    struct Contact {
        uint32_t slotA = 0;
        uint32_t slotB = 0;
        uint64_t serialA = 0;
        uint64_t serialB = 0;
        bool isTrigger = false;
        ShapeContact shape;     // its normal pushes A away from B
        Vec3 relativeVelocity;  // B's velocity minus A's when they met
        float friction = 0;
    };
    struct Event {
        Handle<Collider> a;
        Handle<Collider> b;
        Handle<Rigidbody> bodyA;
        Handle<Rigidbody> bodyB;
        Vec3 point;
        Vec3 normal;  // pushes A away from B
        Vec3 relativeVelocity;
        bool isEnter = false;
        bool isTrigger = false;
        bool toA = true;
        bool toB = true;
    };
    struct IgnoredPair {
        ObjectId first = 0;  // the smaller id
        ObjectId second = 0;
        friend bool operator==(const IgnoredPair&, const IgnoredPair&) = default;
    };

    void Integrate(float dt);
    void RefreshProxies();
    void FindContacts();
    bool CanPair(const Proxy& a, const Proxy& b) const;
    void Resolve();
    static void ApplyFriction(const Contact& contact, Rigidbody* a, Rigidbody* b, float shareA,
                              float shareB, float normalChange);
    void RemoveSlot(uint32_t slot);
    bool CastAt(const Proxy& proxy, const Ray& ray, float maxDistance, int layerMask,
                bool hitTriggers, RaycastHit& hit) const;
    static IgnoredPair MakeIgnoredPair(ObjectId a, ObjectId b);
    void PruneIgnored();

    // physics_events.cpp
    void QueueChanges();
    void QueueEvent(const Contact& contact, bool isEnter, uint32_t leavingSlot = kNoSlot);
    void Drain();
    void Deliver(const Event& event, bool toA);
    void SendTo(const Handle<GameObject>& target, const Event& event, const Handle<Collider>& other,
                const Handle<Rigidbody>& otherBody, float sign);

    std::vector<Proxy> proxies_;
    std::vector<uint32_t> freeProxies_;
    uint64_t nextSerial_ = 1;
    std::vector<Handle<Rigidbody>> bodies_;
    std::vector<uint32_t> freeBodies_;
    std::vector<IgnoredPair> ignored_;  // sorted
    // Reused every step, so a steady step allocates nothing.
    std::vector<BroadphaseEntry> entries_;
    std::vector<CandidatePair> candidates_;
    std::vector<Contact> contacts_;  // this step's, sorted by serials
    std::vector<Contact> touching_;  // those of the last step, sorted the same way
    std::vector<Event> events_;
    bool isDraining_ = false;
};

}  // namespace engine
