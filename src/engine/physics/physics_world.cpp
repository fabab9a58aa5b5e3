/*
 * Runs the fixed step of the physics and answers ray casts. Colliders and bodies sit in slot
 * tables whose freed slots are used again, so pairs are ordered by a serial given at registration
 * and not by slot. A step integrates the bodies, copies each collider's state into its proxy,
 * turns candidate pairs into sorted contacts, resolves the solid ones, then compares them with the
 * last step's touches to queue and send events. The contact search and the solver read the
 * proxies, so these must be refreshed first; ray casts read the live colliders instead.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

constexpr std::size_t kPairsPerEntry = 8;

// Hands out the slot freed last, or grows the table when none is free. Growth may move the table,
// so no reference into it may be held across this call.
template <class T>
uint32_t TakeSlot(std::vector<T>& slots, std::vector<uint32_t>& freeSlots) {
    if (freeSlots.empty()) {
        slots.emplace_back();
        return static_cast<uint32_t>(slots.size() - 1);
    }
    uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

// Slot in the upper half, generation in the lower: slot 3, generation 2 gives 0x300000002. IsAlive
// splits it the same way.
uint64_t IdOf(const Object& object) {
    return uint64_t{object.Slot()} << 32 | object.Generation();
}

bool IsAlive(uint64_t id) {
    return Object::Resolve(static_cast<uint32_t>(id >> 32), static_cast<uint32_t>(id)) != nullptr;
}

// An infinity or NaN in any term carries through the sum, and opposite infinities make NaN, so one
// test covers six values. Finite values so large that their sum overflows are turned down too.
bool IsFinite(const Aabb& box) {
    return std::isfinite(box.min.x + box.min.y + box.min.z + box.max.x + box.max.y + box.max.z);
}

Vec3 VelocityOf(const Rigidbody* body) {
    return body ? body->velocity : Vec3{};
}

bool IsInMask(int layer, int layerMask) {
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(layerMask) >> layer & 1u) != 0;
}

// Compares bits, so a NaN equals itself and does not force a rebuild on every step; 0 and -0
// differ, which costs one rebuild at most per change.
bool SameBits(Vec3 a, Vec3 b) {
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

bool ByKey(uint64_t a1, uint64_t a2, uint64_t b1, uint64_t b2) {
    return a1 != b1 ? a1 < b1 : a2 < b2;
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

// ---- registration ------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_) return;
    uint32_t slot = TakeSlot(proxies_, freeProxies_);
    Proxy& proxy = proxies_[slot];
    proxy = {};
    proxy.collider = &collider;
    proxy.serial = nextSerial_++;
    proxy.id = IdOf(collider);
    collider.world_ = this;
    collider.proxy_ = slot;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.world_ != this) return;
    // Read before RemoveSlot, which resets the proxy that holds it.
    ObjectId id = proxies_[collider.proxy_].id;
    RemoveSlot(collider.proxy_);
    std::erase_if(ignored_, [id](const IgnoredPair& p) { return p.first == id || p.second == id; });
    // Cleared before the events go out, so that a callback which enables the collider again can
    // register it.
    collider.world_ = nullptr;
    Drain();
}

// Ends every touch of the slot, telling the other sides.
void PhysicsWorld::RemoveSlot(uint32_t slot) {
    // The events are queued while the proxy still holds its collider, since QueueEvent looks both
    // sides up by slot. Passing the slot keeps the leaving side from being told.
    for (const Contact& contact : touching_) {
        if (contact.slotA == slot || contact.slotB == slot) QueueEvent(contact, false, slot);
    }
    std::erase_if(touching_,
                  [slot](const Contact& c) { return c.slotA == slot || c.slotB == slot; });
    proxies_[slot] = {};
    freeProxies_.push_back(slot);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.world_) return;
    uint32_t slot = TakeSlot(bodies_, freeBodies_);
    bodies_[slot] = &body;
    body.world_ = this;
    body.slot_ = slot;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.world_ != this) return;
    // The entry is emptied, not erased, so that the slots held by the other bodies stay right.
    bodies_[body.slot_] = nullptr;
    freeBodies_.push_back(body.slot_);
    body.world_ = nullptr;
}

// ---- the step ----------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    // The order matters: shapes must follow the integrated positions, and Resolve must come before
    // QueueChanges, which swaps the contacts into the list of touches. Callbacks run last, when
    // none of these lists is being walked.
    Integrate(dt);
    RefreshProxies();
    FindContacts();
    Resolve();
    QueueChanges();
    Drain();
}

void PhysicsWorld::Integrate(float dt) {
    for (const Handle<Rigidbody>& handle : bodies_) {
        Rigidbody* body = handle.Get();
        if (body && body->isActiveAndEnabled()) body->Integrate(gravity, dt);
    }
}

void PhysicsWorld::RefreshProxies() {
    PruneIgnored();
    uint64_t pass = Transform::NewPass();
    for (uint32_t slot = 0; slot < proxies_.size(); ++slot) {
        Proxy& proxy = proxies_[slot];
        if (proxy.serial == 0) continue;
        Collider* collider = proxy.collider.Get();
        if (!collider) {  // gone without being disabled
            RemoveSlot(slot);
            continue;
        }
        proxy.body = collider->attachedRigidbody();
        RefreshShape(proxy, *collider, pass);
        proxy.isTrigger = collider->isTrigger;
        proxy.friction = collider->friction;
        int layer = collider->gameObject().layer;
        // Layer 4 gives 16. A layer out of range gives no bit and, from CollisionMask, a full
        // mask, which the pair test takes as able to touch every layer.
        uint32_t layerBit = layer >= 0 && layer < Layers::kCount ? 1u << layer : 0;
        proxy.entry = {proxy.bounds, proxy.serial, slot,
                       proxy.body,   layerBit,     Layers::CollisionMask(layer)};
        // A collider left out makes no candidate pairs, so its touches end with this step.
        proxy.isListed = IsFinite(proxy.bounds);
        proxy.isPushed = false;
    }
    ListEntries();
}

// The last sweep's order first, so that it sorts again cheaply.
void PhysicsWorld::ListEntries() {
    entries_.clear();
    for (uint32_t slot : broadphase_.lastOrder()) {
        Proxy& proxy = proxies_[slot];
        // A slot in the old order may have been freed since, or taken by another collider, which
        // then simply inherits the place. The pushed flag keeps a slot from being listed twice.
        if (proxy.serial == 0 || !proxy.isListed || proxy.isPushed) continue;
        entries_.push_back(proxy.entry);
        proxy.isPushed = true;
    }
    std::size_t known = entries_.size();
    for (Proxy& proxy : proxies_) {
        if (proxy.serial == 0 || !proxy.isListed || proxy.isPushed) continue;
        entries_.push_back(proxy.entry);
        proxy.isPushed = true;
    }
    // Entries that were not in the last order form the tail: 7 found there out of 10 listed leaves
    // 3 new ones.
    newEntries_ = entries_.size() - known;
}

void PhysicsWorld::RefreshShape(Proxy& proxy, const Collider& collider, uint64_t pass) {
    bool hasMoved = collider.transform().HasMoved(pass);
    Vec3 size = collider.ShapeSize();
    if (proxy.hasShape && !hasMoved && SameBits(proxy.seenCenter, collider.center) &&
        SameBits(proxy.seenSize, size)) {
        return;
    }
    proxy.shape = collider.WorldShape();
    // Uses the same offset as FindContact, so that the broadphase does not drop pairs the contact
    // test would accept.
    proxy.bounds = Bounds(proxy.shape, kContactOffset);
    proxy.hasShape = true;
    proxy.seenCenter = collider.center;
    proxy.seenSize = size;
}

// The binary search relies on IgnoreCollision keeping the list sorted, with the smaller id first
// in each pair.
bool PhysicsWorld::CanPair(const Proxy& a, const Proxy& b) const {
    if (ignored_.empty()) return true;
    return !std::binary_search(ignored_.begin(), ignored_.end(), MakeIgnoredPair(a.id, b.id),
                               [](const IgnoredPair& x, const IgnoredPair& y) {
                                   return ByKey(x.first, x.second, y.first, y.second);
                               });
}

void PhysicsWorld::FindContacts() {
    candidates_.clear();
    contacts_.clear();
    // Room for a crowd well past the usual, so that a new peak of touching bodies in steady
    // play seldom reaches the allocator.
    candidates_.reserve(kPairsPerEntry * entries_.size());
    broadphase_.FindPairs(entries_, newEntries_, candidates_);
    for (const CandidatePair& pair : candidates_) {
        uint32_t slotA = pair.first;
        uint32_t slotB = pair.second;
        // Candidates may come either way round. With the lower serial as A, a pair has the same
        // key in every step, which the comparison in QueueChanges needs.
        if (proxies_[slotA].serial > proxies_[slotB].serial) std::swap(slotA, slotB);
        const Proxy& a = proxies_[slotA];
        const Proxy& b = proxies_[slotB];
        if (!CanPair(a, b)) continue;
        Contact contact;
        if (!FindContact(a.shape, b.shape, kContactOffset, contact.shape)) continue;
        contact.slotA = slotA;
        contact.slotB = slotB;
        contact.serialA = a.serial;
        contact.serialB = b.serial;
        contact.isTrigger = a.isTrigger || b.isTrigger;
        // Taken before Resolve changes the velocities, so events report the speed of the impact.
        contact.relativeVelocity = VelocityOf(b.body) - VelocityOf(a.body);
        // Frictions of 0.4 and 0.9 give 0.6.
        contact.friction = std::sqrt(a.friction * b.friction);
        contacts_.push_back(contact);
    }
    std::sort(contacts_.begin(), contacts_.end(), [](const Contact& x, const Contact& y) {
        return ByKey(x.serialA, x.serialB, y.serialA, y.serialB);
    });
}

// One pass in pair order: each solid contact parts its bodies by their inverse masses and
// takes away the velocity that closes them; nothing bounces. A body's earlier corrections in
// the pass count against the depth of its later contacts, so compound bodies are not pushed
// twice.
void PhysicsWorld::Resolve() {
    for (const Contact& contact : contacts_) {
        if (contact.isTrigger) continue;
        Rigidbody* a = proxies_[contact.slotA].body;
        Rigidbody* b = proxies_[contact.slotB].body;
        float wa = a ? a->solverInverseMass() : 0;
        float wb = b ? b->solverInverseMass() : 0;
        // Neither side can be moved, and the shares below would divide by zero.
        if (wa + wb <= 0) continue;
        float shareA = wa / (wa + wb);
        float shareB = wb / (wa + wb);
        Vec3 n = contact.shape.normal;
        Vec3 pushed = (a ? a->push_ : Vec3{}) - (b ? b->push_ : Vec3{});
        // The normal points from B towards A. With a depth of 0.3 and A already pushed 0.2 along
        // it, 0.1 is left to part; zero or less means no push, though the velocities are still
        // checked.
        float depth = contact.shape.depth - Dot(pushed, n);
        // Negative while the two approach. At -4 with shares 0.25 and 0.75, A gains 1 along the
        // normal and B loses 3, which brings the closing speed to 0.
        float closing = Dot(VelocityOf(a) - VelocityOf(b), n);
        if (a && wa > 0) {
            if (depth > 0) a->push_ += n * (depth * shareA);
            if (closing < 0) a->velocity -= n * (closing * shareA);
        }
        if (b && wb > 0) {
            if (depth > 0) b->push_ -= n * (depth * shareB);
            if (closing < 0) b->velocity += n * (closing * shareB);
        }
        if (closing < 0) ApplyFriction(contact, a, b, shareA, shareB, -closing);
    }
    // Positions change only after all contacts are solved. Clearing the push makes a body with
    // several contacts move once and start the next step from zero.
    for (const Contact& contact : contacts_) {
        for (Rigidbody* body : {proxies_[contact.slotA].body, proxies_[contact.slotB].body}) {
            if (!body || body->push_ == Vec3::Zero()) continue;
            Transform& t = body->transform();
            t.SetPosition(t.position() + body->push_);
            body->push_ = {};
        }
    }
}

// Coulomb's rule on velocities: the sliding speed between the two drops by at most the
// friction times the speed the normal push took away, and never reverses.
void PhysicsWorld::ApplyFriction(const Contact& contact, Rigidbody* a, Rigidbody* b, float shareA,
                                 float shareB, float normalChange) {
    if (contact.friction <= 0) return;
    Vec3 n = contact.shape.normal;
    Vec3 relative = VelocityOf(a) - VelocityOf(b);
    Vec3 sliding = relative - n * Dot(relative, n);
    float speed = sliding.Length();
    if (speed <= 0) return;
    // With friction 0.5 and a normal change of 4, up to 2 is taken: a sliding speed of 3 drops to
    // 1, and one of 1 stops.
    Vec3 cut = sliding * (std::min(speed, contact.friction * normalChange) / speed);
    if (a && shareA > 0) a->velocity -= cut * shareA;
    if (b && shareB > 0) b->velocity += cut * shareB;
}

// ---- ignored pairs -----------------------------------------------------------------------

PhysicsWorld::IgnoredPair PhysicsWorld::MakeIgnoredPair(ObjectId a, ObjectId b) {
    return a < b ? IgnoredPair{a, b} : IgnoredPair{b, a};
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (&a == &b) return;
    IgnoredPair pair = MakeIgnoredPair(IdOf(a), IdOf(b));
    // The search gives both the match and the place to insert, so the list stays sorted and free
    // of duplicates.
    auto it = std::lower_bound(ignored_.begin(), ignored_.end(), pair,
                               [](const IgnoredPair& x, const IgnoredPair& y) {
                                   return ByKey(x.first, x.second, y.first, y.second);
                               });
    bool isThere = it != ignored_.end() && *it == pair;
    if (ignore && !isThere) ignored_.insert(it, pair);
    if (!ignore && isThere) ignored_.erase(it);
}

void PhysicsWorld::PruneIgnored() {
    // Erasing keeps the order of the remaining pairs, so the list needs no new sort.
    std::erase_if(ignored_,
                  [](const IgnoredPair& p) { return !IsAlive(p.first) || !IsAlive(p.second); });
}

// ---- rays --------------------------------------------------------------------------------

bool PhysicsWorld::CastAt(const Proxy& proxy, const Ray& ray, float maxDistance, int layerMask,
                          bool hitTriggers, RaycastHit& hit) const {
    Collider* collider = proxy.serial != 0 ? proxy.collider.Get() : nullptr;
    if (!collider || !IsInMask(collider->gameObject().layer, layerMask)) return false;
    if (collider->isTrigger && !hitTriggers) return false;
    float distance = 0;
    Vec3 normal;
    // The shape is built from the current placement, so a ray sees moves made since the last step.
    if (!CastRay(collider->WorldShape(), ray, maxDistance, distance, normal)) return false;
    hit = {collider, ray.GetPoint(distance), normal, distance};
    return true;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           bool hitTriggers) const {
    Ray unit{ray.origin, ray.direction.Normalized()};
    // The negated test turns down a NaN distance as well as a negative one.
    if (unit.direction == Vec3::Zero() || !(maxDistance >= 0)) return false;
    bool isFound = false;
    uint64_t bestSerial = 0;
    for (const Proxy& proxy : proxies_) {
        RaycastHit candidate;
        if (!CastAt(proxy, unit, maxDistance, layerMask, hitTriggers, candidate)) continue;
        // Equal distances go to the collider registered first, as slot order changes when slots
        // are reused. Until something is found, `hit` holds the caller's values and this result is
        // not used.
        bool isNearer = candidate.distance < hit.distance ||
                        (candidate.distance == hit.distance && proxy.serial < bestSerial);
        if (isFound && !isNearer) continue;
        hit = candidate;
        bestSerial = proxy.serial;
        isFound = true;
    }
    return isFound;
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers,
                              std::vector<RaycastHit>& hits) const {
    Ray unit{ray.origin, ray.direction.Normalized()};
    if (unit.direction == Vec3::Zero() || !(maxDistance >= 0)) return;
    // Only the hits added here are sorted; what the caller already had stays in front.
    std::size_t first = hits.size();
    for (const Proxy& proxy : proxies_) {
        RaycastHit hit;
        if (CastAt(proxy, unit, maxDistance, layerMask, hitTriggers, hit)) hits.push_back(hit);
    }
    std::stable_sort(
        hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end(),
        [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
}

}  // namespace engine
