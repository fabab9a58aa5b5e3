#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/transform.h"

namespace engine {

class Scene;

// A node of the scene graph: name, tag, layer, active flag, transform, ordered children and
// components. Parents own their children; a scene owns its root objects.
class GameObject : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return isActiveSelf_; }
    bool activeInHierarchy() const { return isActiveInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const { return children_[index].get(); }
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // Moves this object under `parent` (null: to the scene's roots), keeping its world placement
    // when asked. Once its destruction has begun it stays where it is.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* FindChild(std::string_view name) const;
    // Path of names from the scene root, joined by '/'.
    std::string Path() const;

    // Creates a component on this object; it comes alive at once when the object is active
    // in the hierarchy and the world is not building a scene or template.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isPendingDestroy_) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isPendingDestroy_) found.push_back(t);
        }
        return found;
    }
    // In this object or its descendants, depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !isActiveInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !isActiveInHierarchy_) return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (const auto& child : children_)
            child->GetComponentsInChildren(out, includeInactive);
    }
    // In this object or its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    bool isPendingDestroy() const { return isPendingDestroy_; }

    // Changes whenever the object gains or loses a component, so that lookups among them can
    // be kept until then.
    uint64_t componentsVersion() const { return componentsVersion_; }

private:
    friend class Scene;
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    // Calls `visit` on each child in order while it may move, add or remove children: when the
    // child at hand has left its place, the walk starts over, so `visit` must do nothing to a
    // child it has already put right.
    template <class Visit>
    void ForEachChildWhileChanging(Visit&& visit) {
        for (std::size_t i = 0; i < children_.size();) {
            GameObject* child = children_[i].get();
            visit(*child);
            i = i < children_.size() && children_[i].get() == child ? i + 1 : 0;
        }
    }
    std::unique_ptr<GameObject> DetachFromOwner();
    void AdoptChild(std::unique_ptr<GameObject> child, std::size_t index);
    void SetSceneRecursive(Scene* scene);

    Transform transform_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool isActiveSelf_ = true;
    bool isActiveInHierarchy_ = true;
    bool isPendingDestroy_ = false;
    bool isRetired_ = false;  // its destruction has begun: its components have had OnDestroy
    uint64_t componentsVersion_ = 1;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
