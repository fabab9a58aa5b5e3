/*
 * Checks that texture offsets and material changes on a MeshRenderer reach the first entry of its
 * material list, that this entry is created when the list is empty, and that an unknown slot name
 * is logged as an error and changes nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/visual/mesh_renderer.h"
#include "engine/world.h"

namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::Vec2;

class MeshRendererTest : public ::testing::Test {
protected:
    engine::World world;
    MeshRenderer* renderer = world.activeScene().CreateObject("belt")->AddComponent<MeshRenderer>();
};

TEST_F(MeshRendererTest, BaseMapOffsetScrollsTheFirstMaterialOnly) {
    renderer->materials = {{"rubber", {0.1f, 0.1f, 0.1f, 1}, {}}, {"rim", {}, {}}};
    renderer->SetTextureOffset(MeshRenderer::kBaseMap, {1, 0.25f});
    EXPECT_EQ(renderer->GetTextureOffset("_BaseMap"), (Vec2{1, 0.25f}));
    EXPECT_EQ(renderer->materials[0].textureOffset, (Vec2{1, 0.25f}));
    EXPECT_EQ(renderer->materials[1].textureOffset, Vec2{});
    EXPECT_EQ(renderer->materials[0].name, "rubber");
}

TEST_F(MeshRendererTest, OffsetAndMaterialOnAnEmptyListMakeTheFirstMaterial) {
    renderer->SetTextureOffset("_BaseMap", {0, 2});
    ASSERT_EQ(renderer->materials.size(), 1u);
    EXPECT_EQ(renderer->material().textureOffset, (Vec2{0, 2}));

    renderer->materials.clear();
    renderer->SetMaterial({"green", {0, 1, 0, 1}, {}});
    EXPECT_EQ(renderer->materials, (std::vector<Material>{{"green", {0, 1, 0, 1}, {}}}));
}

TEST_F(MeshRendererTest, UnknownTextureSlotIsReportedAndLeftAlone) {
    std::vector<std::string> errors;
    // The sink captures a local vector by reference, so the previous sink has to be put back
    // before the test returns.
    auto previous = engine::SetLogSink([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    renderer->SetTextureOffset("_BumpMap", {3, 3});
    EXPECT_EQ(renderer->GetTextureOffset("_BumpMap"), Vec2{});
    engine::SetLogSink(previous);

    EXPECT_TRUE(renderer->materials.empty());
    // One error comes from the setter and one from the getter, which still returns a zero offset.
    // The size is asserted first because errors[0] is read next.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("_BumpMap"), std::string::npos);
}

}  // namespace
