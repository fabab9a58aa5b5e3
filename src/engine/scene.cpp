/*
 * Keeps the root objects of a scene in one ordered list that owns them. CreateObject hands a new
 * object either to its parent or to that list, while TakeRoot and AdoptRoot move the ownership of
 * a root out and in.
 */
#include "engine/scene.h"

namespace engine {

Scene::~Scene() {
    roots_.clear();
}

GameObject* Scene::CreateObject(std::string objectName, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(objectName), this);
    GameObject* raw = object.get();
    if (parent) {
        parent->AdoptChild(std::move(object), parent->childCount());
    } else {
        AdoptRoot(std::move(object), roots_.size());
    }
    raw->RefreshActiveInHierarchy();
    return raw;
}

// Roots may share a name: for "A/B", a first root A without a child B is passed over and the next
// A is tried.
GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() != root) continue;
        // Moved out before the erase, which would otherwise destroy the object.
        auto owned = std::move(*it);
        roots_.erase(it);
        return owned;
    }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root, std::size_t index) {
    root->parent_ = nullptr;
    if (root->scene_ != this) root->SetSceneRecursive(this);
    // An index past the end appends.
    if (index > roots_.size()) index = roots_.size();
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(root));
}

}  // namespace engine
