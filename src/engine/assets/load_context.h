#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

// One file being read: the label its errors start with, and where the object paths of its
// references lead. A scene's paths start at its roots ("Board1/Slots/Slot0"); a template's
// start at the root of the copy being made, which "" or "." names.
class LoadContext {
public:
    LoadContext(std::string label, Scene& scene) : label_(std::move(label)), scene_(&scene) {}
    LoadContext(std::string label, GameObject* root) : label_(std::move(label)), root_(root) {}

    const std::string& label() const { return label_; }
    void SetRoot(GameObject* root) { root_ = root; }
    // The object at `path`, or null.
    GameObject* Find(std::string_view path) const;

private:
    std::string label_;
    Scene* scene_ = nullptr;
    GameObject* root_ = nullptr;
};

}  // namespace engine
