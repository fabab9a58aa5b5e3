#include <optional>

#include "engine/assets/asset_error.h"
#include "engine/assets/template.h"
#include "engine/assets/tree_builder.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {
namespace {

struct Pose {
    Vec3 position;
    Quat rotation;
};

// Hands a half-built copy to a scene of its own, whose end takes the copy down without any
// callback: none of its components came alive.
void Discard(const std::vector<GameObject*>& tops) {
    Scene bin("discarded");
    GameObject* holder = bin.CreateObject("discarded");
    for (GameObject* top : tops)
        top->SetParent(holder, false);
}

GameObject* Build(const Template& asset, GameObject* parent, std::optional<Pose> pose) {
    World* world = World::Current();
    if (!world) {
        LogError(asset.file() + ": no world to instantiate into");
        return nullptr;
    }
    Scene& scene = parent ? *parent->scene() : world->activeScene();
    TreeBuilder builder(scene, parent);
    world->BeginBuild();
    try {
        GameObject* root = builder.BuildTemplate(asset, parent, asset.file());
        builder.LoadComponents();
        if (pose) root->transform().SetPositionAndRotation(pose->position, pose->rotation);
        world->EndBuild({root});
        return root;
    } catch (const AssetError& e) {
        Discard(builder.tops());  // while still building, so nothing wakes on the move
        world->EndBuild({});
        LogError(e.what());
        return nullptr;
    }
}

}  // namespace

GameObject* Instantiate(const Template& asset, GameObject* parent) {
    return Build(asset, parent, std::nullopt);
}

GameObject* Instantiate(const Template& asset, GameObject* parent, Vec3 worldPosition,
                        Quat worldRotation) {
    return Build(asset, parent, Pose{worldPosition, worldRotation});
}

}  // namespace engine
