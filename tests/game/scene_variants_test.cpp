/*
 * Resolves the two game scene variants to JSON and compares them with pinned hashes and with each
 * other, so an edit to what they share or override shows up here.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/scene_document.h"

namespace GameTests {
namespace {

uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    // Reading bytes as unsigned keeps characters above 127 from being sign-extended into the hash.
    // The multiplication relies on unsigned wrap-around at 64 bits.
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

nlohmann::json Resolved(const std::string& scene) {
    return engine::ResolveSceneObjects(engine::SceneFileJson(scene),
                                       "assets/scenes/" + scene + ".json");
}

// The objects each variant resolves to, pinned when the two files became one base with
// overrides. A deliberate scene edit updates the pin.
TEST(SceneVariants, ResolveToThePinnedObjects) {
    struct Case {
        const char* scene;
        uint64_t hash;
    } cases[] = {
        {"GameSceneConveyor", 10561041830245264830ull},
        {"GameScenePiggy", 14400935149526878437ull},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fnv1a(Resolved(c.scene).dump()), c.hash) << c.scene;
    }
}

TEST(SceneVariants, DifferOnlyInTheirOverrides) {
    const nlohmann::json patch =
        nlohmann::json::diff(Resolved("GameSceneConveyor"), Resolved("GameScenePiggy"));
    ASSERT_EQ(patch.size(), 1u) << patch.dump(2);
    // A single "replace" means that both scenes hold a value at this path and agree everywhere
    // else.
    EXPECT_EQ(patch[0]["op"], "replace");
    EXPECT_NE(patch[0]["path"].get<std::string>().find("arrayLengths/isMultiplierAreaUnlocked"),
              std::string::npos)
        << patch.dump(2);
}

}  // namespace
}  // namespace GameTests
