/*
 * Checks how a gear's level selects its mesh and its run of materials. The first two tests use
 * invented tables whose names carry their index, so an expected look spells out which entries were
 * picked. The last one instantiates the real template and asks its gear for each look, which tests
 * the shipped data rather than the selection rule.
 */
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/gear_looks.h"
#include "board/outside_gear.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/template.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace {

using engine::Material;
using Spindrel::GearLook;
using Spindrel::GearLooks;

// The other members stay at their defaults, so such materials differ by name alone.
Material Named(const std::string& name) {
    return Material{name, {}, {}};
}

std::vector<Material> Table(const std::string& prefix, int count) {
    std::vector<Material> table;
    for (int i = 0; i < count; ++i)
        table.push_back(Named(prefix + std::to_string(i)));
    return table;
}

// Full tables whose entries are named after their place in them.
GearLooks NumberedLooks() {
    // Each tier covers ten levels and uses one, two or three materials per level, which is why
    // full tables hold 10, 20 and 30 entries.
    GearLooks looks;
    looks.until10Mesh = "ten";
    looks.until20Mesh = "twenty";
    looks.until30Mesh = "thirty";
    looks.levelMaterials = Table("one", 10);
    looks.until20Materials = Table("two", 20);
    looks.until30Materials = Table("three", 30);
    return looks;
}

// The names go in the order of the look's materials, so the body's material comes first.
GearLook Look(std::string mesh, const std::vector<std::string>& names) {
    GearLook look{std::move(mesh), {}};
    for (const std::string& name : names)
        look.materials.push_back(Named(name));
    return look;
}

// An empty look means that the level has none.
struct LookCase {
    int level;
    std::optional<GearLook> look;
};

TEST(GearLooksTest, EachLevelTakesItsTiersShapeAndItsOwnRunOfMaterials) {
    const GearLooks looks = NumberedLooks();
    // A level's run starts at its place in the tier times the run's length. Level 12 is second in
    // its tier, so it starts at 1 * 2 and takes entries 2 and 3; level 30 starts at 9 * 3 and
    // takes 27 to 29, the last one first.
    const std::vector<LookCase> cases = {
        {1, Look("ten", {"one0"})},
        {10, Look("ten", {"one9"})},
        {11, Look("twenty", {"two0", "two1"})},
        {12, Look("twenty", {"two2", "two3"})},
        {20, Look("twenty", {"two18", "two19"})},
        {21, Look("thirty", {"three2", "three0", "three1"})},  // third, first, second
        {30, Look("thirty", {"three29", "three27", "three28"})},
        {0, std::nullopt},
        {31, std::nullopt},
        {-4, std::nullopt},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(looks.LookOf(c.level), c.look);
    }
}

TEST(GearLooksTest, ALevelPastTheEndOfAShortTableHasNoLook) {
    GearLooks looks = NumberedLooks();
    // Three entries serve levels 1 to 3, so level 4, which needs index 3, gets nothing. Five
    // entries end at index 4, which cuts level 22's run short: a partial run yields no look at
    // all. Level 11 reads the table left whole.
    looks.levelMaterials.resize(3);
    looks.until30Materials.resize(5);
    EXPECT_TRUE(looks.LookOf(3));
    EXPECT_FALSE(looks.LookOf(4));
    EXPECT_FALSE(looks.LookOf(22));  // needs entries 3 to 5
    EXPECT_TRUE(looks.LookOf(11));
}

// The gear template the pool copies: thirty looks that differ from each other, each with a
// body colour (the first submesh's) of its own, and no material name used twice.
TEST(GearLooksTest, TheShippedGearHasThirtyDistinctLooks) {
    engine::World world;
    // The load returns an error text, which is empty on success.
    ASSERT_EQ(engine::LoadProjectSettings(world), "");
    const engine::Template* gearTemplate = engine::TemplateLibrary::Get("outsideGear");
    ASSERT_NE(gearTemplate, nullptr);
    engine::GameObject* object = engine::Instantiate(*gearTemplate);
    ASSERT_NE(object, nullptr);
    const auto* gear = object->GetComponent<Spindrel::OutsideGear>();
    ASSERT_NE(gear, nullptr);

    std::vector<GearLook> seen;
    std::set<std::string> bodyColours;
    for (int level = 1; level <= GearLooks::kLastLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::optional<GearLook> look = gear->LookOf(level);
        ASSERT_TRUE(look);
        // Integer division gives the tier: level 10 yields 1 material, level 11 yields 2 and level
        // 30 yields 3.
        EXPECT_EQ(look->materials.size(), static_cast<std::size_t>((level - 1) / 10 + 1));
        for (const GearLook& earlier : seen)
            EXPECT_NE(*look, earlier);
        // The colour becomes a text key with six decimals per channel and without alpha, so two
        // bodies that differ only in transparency count as the same.
        const engine::Color body = look->materials.front().color;
        EXPECT_TRUE(bodyColours
                        .insert(std::to_string(body.r) + "," + std::to_string(body.g) + "," +
                                std::to_string(body.b))
                        .second);
        seen.push_back(*look);
    }
    std::set<std::string> names;
    for (const auto* table :
         {&gear->levelMaterials, &gear->until20Materials, &gear->until30Materials}) {
        for (const Material& material : *table)
            EXPECT_TRUE(names.insert(material.name).second) << material.name;
    }
    // The total of 10 + 20 + 30 catches a short or empty table, which the uniqueness check alone
    // would let through.
    EXPECT_EQ(names.size(), 60u);
}

}  // namespace
