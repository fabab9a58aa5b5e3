/*
 * Checks that destroying an object's children takes effect only once the world steps, and that the
 * grandchildren go with them.
 */
#include <gtest/gtest.h>

#include "core/transform_helper.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace {

TEST(TransformHelperTest, DestroysEveryChildAtTheEndOfTheFrame) {
    engine::World world;
    engine::GameObject* parent = world.activeScene().CreateObject("Parent");
    for (const char* name : {"A", "B", "C"}) {
        engine::GameObject* child = world.activeScene().CreateObject(name, parent);
        world.activeScene().CreateObject("Grandchild", child);
    }
    Core::Utility::TransformHelper::DestroyChildren(parent->transform());
    EXPECT_EQ(parent->childCount(), 3u);

    world.Step(1.0f / 60);
    EXPECT_EQ(parent->childCount(), 0u);
    // The parent alone is left at the top level, so no grandchild was moved up to become a root.
    EXPECT_EQ(world.activeScene().rootCount(), 1u);
}

}  // namespace
