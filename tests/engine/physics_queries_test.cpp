/*
 * Casts rays along one fixed row of colliders on +z and checks which are hit, how far away and in
 * what order; a last test covers layer names and masks. The fixture rebuilds the row for each
 * test. The parameterised test varies mask, reach and trigger handling for a single ray, and the
 * plain ones cover the list of all hits, a start inside a collider and an inactive object. Layer
 * names are registered through static calls, so the layer test resets what it adds.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/world.h"

namespace {

using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::Vec3;

// Has each bit set, so it also takes in layer 2, which the default raycast mask leaves out.
constexpr int kAll = ~0;

struct RayCase {
    const char* what;
    int layerMask;
    float maxDistance;
    bool hitTriggers;
    const char* expectedName;  // null for no hit
    // Compared only when a hit is expected; the cases without one hold 0 here.
    float expectedDistance;
};

void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.what;
}

// Colliders strung along +z from the origin, each on its own layer.
class RaycastTest : public ::testing::TestWithParam<RayCase> {
protected:
    void SetUp() override {
        Sphere("Hidden", 2, {0, 0, 0.6f}, 0.1f);  // "Ignore Raycast"; surface at 0.5
        Sphere("Trigger", 8, {0, 0, 1.5f}, 0.5f)->isTrigger = true;  // at 1
        Box("Near", 8, {0, 0, 3}, {});                               // at 2.5
        Box("Far", 9, {0, 0, 6}, {});                                // at 5.5
        // Turned 30° about y and stretched along its own z: the ray meets its x face at 9.
        GameObject* turned = Box("Turned", 10, {0, 0, 10}, {0, 30, 0});
        // The ray enters the slab of the x faces 0.5 / sin 30° = 1 before the centre and that of
        // the z faces 1 / cos 30° = 1.15 before it. The later entry counts, so 10 - 1 = 9.
        // Unstretched, the z face would be met last, at about 9.42, so ignoring the scale would
        // fail the case.
        turned->transform().localScale = {1, 1, 2};
    }
    GameObject* Place(const char* name, int layer, Vec3 position) {
        GameObject* o = world.activeScene().CreateObject(name);
        o->layer = layer;
        o->transform().localPosition = position;
        return o;
    }
    engine::SphereCollider* Sphere(const char* name, int layer, Vec3 position, float radius) {
        auto* sphere = Place(name, layer, position)->AddComponent<engine::SphereCollider>();
        sphere->radius = radius;
        return sphere;
    }
    GameObject* Box(const char* name, int layer, Vec3 position, Vec3 degrees) {
        GameObject* o = Place(name, layer, position);
        o->transform().SetLocalEulerAngles(degrees);
        o->AddComponent<engine::BoxCollider>();
        return o;
    }

    engine::World world;
    Ray forward{{0, 0, 0}, {0, 0, 1}};
};

TEST_P(RaycastTest, NearestHitInMaskAndReach) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    bool isHit = Physics::Raycast(forward, hit, c.maxDistance, c.layerMask, c.hitTriggers);
    // Must be fatal: with an unexpected hit the name check below would compare against a null
    // pointer.
    ASSERT_EQ(isHit, c.expectedName != nullptr);
    if (!isHit) return;
    EXPECT_EQ(hit.gameObject()->name, c.expectedName);
    EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
    // Equal to the distance because the ray starts at the origin and its direction is the unit z
    // vector.
    EXPECT_NEAR(hit.point.z, c.expectedDistance, 1e-4f);
    EXPECT_LT(Dot(hit.normal, forward.direction), 0);
}

// The reach of 5.4 stops just short of Far's face at 5.5, while the same mask with a reach of 100
// hits it.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(RayCase{"default mask skips Ignore Raycast", Physics::kDefaultRaycastLayers,
                              Physics::kInfinity, true, "Trigger", 1},
                      RayCase{"every layer", kAll, Physics::kInfinity, true, "Hidden", 0.5f},
                      RayCase{"without triggers", Physics::kDefaultRaycastLayers, 100, false,
                              "Near", 2.5f},
                      RayCase{"one layer", 1 << 9, 100, true, "Far", 5.5f},
                      RayCase{"one layer out of reach", 1 << 9, 5.4f, true, nullptr, 0},
                      RayCase{"oriented scaled box", 1 << 10, 100, true, "Turned", 9},
                      RayCase{"no layer", 0, 100, true, nullptr, 0}));

TEST_F(RaycastTest, AllHitsNearestFirst) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll(forward, 100, kAll)) {
        names.push_back(hit.gameObject()->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Hidden", "Trigger", "Near", "Far", "Turned"}));
}

TEST_F(RaycastTest, RayFromInsideMissesThatCollider) {
    RaycastHit hit;
    // The ray starts at Near's centre. Its far face at 3.5 must not count, which leaves Far, 2.5
    // ahead.
    ASSERT_TRUE(Physics::Raycast({{0, 0, 3}, {0, 0, 1}}, hit, 100, kAll));
    EXPECT_EQ(hit.gameObject()->name, "Far");
}

TEST_F(RaycastTest, DisabledColliderIsNotHit) {
    world.Find("Near")->SetActive(false);
    RaycastHit hit;
    // Trigger shares layer 8 with Near, so triggers are left out; otherwise the ray would hit
    // Trigger at 1 whatever Near's state.
    EXPECT_FALSE(Physics::Raycast(forward, hit, 100, 1 << 8, false));
}

TEST(LayerMaskTest, NamesAndMasks) {
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ground"), -1);
    engine::Layers::Set(8, "Ground");
    // An unknown name adds no bit: 256 for layer 8 and 32 for UI give 288.
    EXPECT_EQ(engine::LayerMask::GetMask("Ground", "UI", "Nowhere"), (1 << 8) | (1 << 5));
    EXPECT_EQ(engine::LayerMask::LayerToName(8), "Ground");
    // Drops the registered name but keeps the built-in ones, as the lookup of layer 2 shows.
    engine::Layers::Reset();
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ground"), -1);
    EXPECT_EQ(engine::LayerMask::LayerToName(2), "Ignore Raycast");
}

}  // namespace
