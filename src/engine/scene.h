#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"

namespace engine {

// A loaded scene: its root objects in order. Objects move between scenes only by being marked
// to survive loads, which hands them to the world's persistent scene.
class Scene {
public:
    explicit Scene(std::string name, int buildIndex = -1)
        : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // Creates an object at the root, or under `parent` when given.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

    std::size_t rootCount() const { return roots_.size(); }
    GameObject* GetRoot(std::size_t index) const { return roots_[index].get(); }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // An object by its path of names from the root ("Canvas/Panel/Button"), or null.
    GameObject* Find(std::string_view path) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& root : roots_)
            root->GetComponentsInChildren(out, includeInactive);
    }

private:
    friend class GameObject;
    friend class World;

    std::unique_ptr<GameObject> TakeRoot(GameObject* root);
    void AdoptRoot(std::unique_ptr<GameObject> root, std::size_t index);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
