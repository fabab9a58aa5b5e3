#include "core/transform_helper.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace Core::Utility {

void TransformHelper::DestroyChildren(engine::Transform& parent) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    // Destruction is deferred, so the child count holds still during the walk.
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        world->Destroy(parent.GetChild(i)->gameObject());
    }
}

}  // namespace Core::Utility
