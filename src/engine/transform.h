#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a game object relative to its parent. Every game object has
// exactly one, reached through GameObject::transform(); the hierarchy itself lives on the
// game objects, the transform only reads and edits it.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition = Vec3::Zero();
    Quat localRotation = Quat::Identity();
    Vec3 localScale = Vec3::One();

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    Vec3 localEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation = Quat::Euler(degrees); }
    Vec3 lossyScale() const;
    void SetPositionAndRotation(Vec3 world, Quat worldRotation);

    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    Vec3 forward() const { return rotation() * Vec3::Forward(); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Rotates by Euler degrees about the object's own axes or the world's.
    void Rotate(Vec3 degrees, Space space = Space::Self);

    // Hierarchy, forwarded to the game object.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform* GetChild(std::size_t index) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    // Descendant by a path of child names separated by '/', or null.
    Transform* Find(std::string_view path) const;

    // For callers that keep what they derive from the world placement: whether it may differ
    // from the last time any caller asked, this object's and its parents' own values compared
    // bit for bit. Asked once per pass, a number from NewPass; later asks in the same pass get
    // the same answer.
    bool HasMoved(uint64_t pass) const;
    static uint64_t NewPass();

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        const GameObject* parent = nullptr;
    };

    GameObject& owner_;
    mutable Placement seen_;
    mutable uint64_t seenPass_ = 0;
    mutable bool isSeen_ = false;
    mutable bool hasMoved_ = false;
};

}  // namespace engine
