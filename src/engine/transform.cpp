/*
 * Computes world placement from local values by walking up the parents on each call, so the cost
 * grows with depth and a changed parent shows at once. The setters go the other way and turn a
 * world value into a local one through the parent. Hierarchy calls are passed on to the owning
 * game object. Only HasMoved keeps anything between calls: the placement it last saw, and its
 * answer for the current pass.
 */
#include "engine/transform.h"

#include <cstring>

#include "engine/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
    const Transform* p = parent();
    // World rotation is parent * local, so the inverse of the parent's goes on the left.
    // Normalizing keeps rounding from building up.
    localRotation = p ? (p->rotation().Inverse() * world).Normalized() : world;
}

void Transform::SetPositionAndRotation(Vec3 world, Quat worldRotation) {
    SetPosition(world);
    SetRotation(worldRotation);
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplied axis by axis without regard to rotation: x scales of 2 and 3 give 6. Under a
    // rotated, unevenly scaled parent this is only an approximation.
    return p ? Scale(p->lossyScale(), localScale) : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotate, then move; InverseTransformPoint undoes these in reverse order.
    // Unrotated, with scale 2 and position x = 1, a local x of 3 becomes 7.
    Vec3 inParent = localPosition + localRotation * Scale(localScale, local);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* p = parent();
    Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vec3 v = localRotation.Inverse() * (inParent - localPosition);
    // An axis scaled to 0 has no inverse; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(v.x, localScale.x), safeDiv(v.y, localScale.y), safeDiv(v.z, localScale.z)};
}

void Transform::Rotate(Vec3 degrees, Space space) {
    Quat delta = Quat::Euler(degrees);
    if (space == Space::Self) {
        // A delta on the right turns about the object's own axes, one on the left about the
        // world's.
        localRotation = (localRotation * delta).Normalized();
    } else {
        SetRotation((delta * rotation()).Normalized());
    }
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    owner_.SetParent(p ? &p->gameObject() : nullptr, worldPositionStays);
}

std::size_t Transform::childCount() const {
    return owner_.childCount();
}

Transform* Transform::GetChild(std::size_t index) const {
    return &owner_.GetChild(index)->transform();
}

std::size_t Transform::GetSiblingIndex() const {
    return owner_.GetSiblingIndex();
}
void Transform::SetSiblingIndex(std::size_t index) {
    owner_.SetSiblingIndex(index);
}

void Transform::SetAsLastSibling() {
    owner_.SetSiblingIndex(static_cast<std::size_t>(-1));
}

// An empty path gives this transform itself, so "A/" finds the same object as "A".
Transform* Transform::Find(std::string_view path) const {
    const GameObject* at = &owner_;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        at = at->FindChild(part);
        if (!at) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return &const_cast<GameObject*>(at)->transform();
}

namespace {

// Stricter than ==: 0.0 and -0.0 count as different, while a NaN with unchanged bits counts as the
// same.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

uint64_t Transform::NewPass() {
    // The first pass is 1, so the initial seenPass_ of 0 matches no pass.
    static uint64_t last = 0;
    return ++last;
}

// The first ask in a pass compares and stores, and later ones return the stored answer. An object
// never asked before reports a move, and so does one whose ancestor alone changed.
bool Transform::HasMoved(uint64_t pass) const {
    if (seenPass_ == pass) return hasMoved_;
    seenPass_ = pass;
    const GameObject* p = owner_.parent();
    bool isSame = isSeen_ && seen_.parent == p && SameBits(seen_.position, localPosition) &&
                  SameBits(seen_.rotation, localRotation) && SameBits(seen_.scale, localScale);
    if (!isSame) {
        seen_ = {localPosition, localRotation, localScale, p};
        isSeen_ = true;
    }
    bool hasParentMoved = p && p->transform().HasMoved(pass);  // asked even so, to keep up
    hasMoved_ = !isSame || hasParentMoved;
    return hasMoved_;
}

}  // namespace engine
