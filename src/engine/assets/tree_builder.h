#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/load_context.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Template;

// Builds object trees from scene and template files in two passes: first every object and
// component of the file, then each component's Load in file order. So a reference may point at
// any object of the file, and is set before anything comes alive. Faults throw AssetError.
class TreeBuilder {
public:
    // Top-level objects go under `base` (at the scene's root when null).
    TreeBuilder(Scene& scene, GameObject* base) : scene_(scene), base_(base) {}

    // One object entry of a file, plain or a template copy, under `parent`.
    GameObject* BuildObject(const nlohmann::json& node, GameObject* parent,
                            const std::string& where, LoadContext& context);
    // Each object of a list (a scene's "objects", an object's "children") under `parent`.
    void BuildObjects(const nlohmann::json& list, std::string_view listName, GameObject* parent,
                      const std::string& where, LoadContext& context);
    // A copy of a template under `parent`; `label` starts the texts of its errors.
    GameObject* BuildTemplate(const Template& asset, GameObject* parent, std::string label);
    // The second pass.
    void LoadComponents();

    // The objects made under the base so far, complete or not.
    const std::vector<GameObject*>& tops() const { return tops_; }

private:
    struct PendingLoad {
        Component* component;
        const nlohmann::json* values;
        std::string where;
        const LoadContext* context;
    };

    GameObject* BuildPlain(const nlohmann::json& node, GameObject* parent, const std::string& where,
                           LoadContext& context);
    GameObject* BuildInstance(const nlohmann::json& node, GameObject* parent,
                              const std::string& where, LoadContext& context);
    void BuildComponent(const nlohmann::json& node, GameObject& object, const std::string& where,
                        LoadContext& context);
    void QueueOverrides(const nlohmann::json& overrides, GameObject& root, const std::string& where,
                        LoadContext& context);
    GameObject* Create(std::string name, GameObject* parent);

    Scene& scene_;
    GameObject* base_;
    std::vector<GameObject*> tops_;
    std::vector<PendingLoad> loads_;
    std::deque<LoadContext> contexts_;        // one per template copy; loads point into it
    std::vector<const Template*> expanding_;  // templates being copied, outermost first
    int depth_ = 0;
};

}  // namespace engine
