/*
 * Looks a path up in the scene when there is one, else below the root, with null while no root is
 * set.
 */
#include "engine/assets/load_context.h"

#include "engine/scene.h"

namespace engine {

GameObject* LoadContext::Find(std::string_view path) const {
    if (scene_) return scene_->Find(path);
    if (!root_) return nullptr;
    if (path.empty() || path == ".") return root_;
    Transform* found = root_->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace engine
