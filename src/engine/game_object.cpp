/*
 * Keeps the tree of game objects, each owned by its parent's children_ or by its scene's roots_.
 * Moving an object takes its unique_ptr out of one list and puts it into another. SetActive and
 * SetParent both finish in RefreshActiveInHierarchy, which updates the cached flag down the tree
 * and tells the current world, if there is one.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace engine {

GameObject::GameObject(std::string objectName, Scene* scene)
    : name(std::move(objectName)), transform_(*this), scene_(scene) {}

GameObject::~GameObject() {
    // Components go first: their destructors may still look at the object.
    components_.clear();
    children_.clear();
}

void GameObject::SetActive(bool value) {
    if (isActiveSelf_ == value) return;
    isActiveSelf_ = value;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    bool now = isActiveSelf_ && (!parent_ || parent_->isActiveInHierarchy_);
    // Stops the walk where nothing changes: a child that is switched off itself stays inactive
    // when its parent goes off, so its subtree is skipped. It also makes repeated visits harmless,
    // which ForEachChildWhileChanging needs when it starts over.
    if (now == isActiveInHierarchy_) return;
    isActiveInHierarchy_ = now;
    if (World* world = World::Current()) world->OnActiveChanged(*this);
    ForEachChildWhileChanging([](GameObject& child) { child.RefreshActiveInHierarchy(); });
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner must be set before the world hears of the component. `c` stays valid after the
    // move, since only the pointer to it changes hands.
    c.owner_ = this;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    if (World* world = World::Current()) world->OnComponentAttached(c);
}

std::size_t GameObject::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& o) { return o.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    std::size_t from = GetSiblingIndex();
    // The index counts places after removal: in [A, B, C], moving A to 1 gives [B, A, C], and
    // moving it to 9 is cut to 2 and gives [B, C, A].
    index = std::min(index, siblings.size() - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// The caller holds the only ownership afterwards, so dropping the result destroys the object.
// scene_ is left as it was.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    std::size_t at = GetSiblingIndex();
    auto self = std::move(siblings[at]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(at));
    parent_ = nullptr;
    return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, std::size_t index) {
    child->parent_ = this;
    if (child->scene_ != scene_) child->SetSceneRecursive(scene_);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_)
        child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (isRetired_) {
        LogError("SetParent: '" + name + "' is being destroyed and stays where it is");
        return;
    }
    // Walks up from the new parent; meeting this object there would mean a loop that no scene
    // owns.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            LogError("SetParent: '" + name + "' cannot become a child of its own descendant");
            return;
        }
    }
    // Read before detaching, because the world placement depends on the old parent.
    Vec3 worldPosition = transform_.position();
    Quat worldRotation = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();

    auto self = DetachFromOwner();
    if (newParent) {
        newParent->AdoptChild(std::move(self), newParent->children_.size());
    } else {
        scene_->AdoptRoot(std::move(self), scene_->roots_.size());
    }
    if (worldPositionStays) {
        transform_.SetPositionAndRotation(worldPosition, worldRotation);
        Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3::One();
        // Local scale is world scale over parent scale, so 6 under a parent of 2 becomes 3. On an
        // axis where the parent's scale is 0, the world value is kept as it is.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.localScale = {safeDiv(worldScale.x, parentScale.x),
                                 safeDiv(worldScale.y, parentScale.y),
                                 safeDiv(worldScale.z, parentScale.z)};
    }
    // Comes last because the new parent may differ in its active state, and the world should hear
    // of that with the object already in place.
    RefreshActiveInHierarchy();
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

}  // namespace engine
