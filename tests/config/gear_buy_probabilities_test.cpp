/*
 * Checks how a gear level is drawn from a grid of chances, and that GearBuyProbabilities builds
 * its two grids correctly from a scene. A grid is indexed by offered level, then by best level,
 * both counted from 0. The draw tests use small grids made by hand; the table tests load the
 * component from JSON, first from the fixture and then from the shipped scenes.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/config_world.h"
#include "config/gear_buy_probabilities.h"
#include "engine/assets/scene_document.h"
#include "engine/random.h"
#include "platform/test_support.h"

namespace ConfigTests {
namespace {

using Spindrel::Managers::DrawLevel;
using Spindrel::Managers::GearBuyProbabilities;
using Spindrel::Managers::LevelForDraw;
using Spindrel::Managers::ProbabilityGrid;

// A grid of one column per entry of `columns`, each given top row first.
ProbabilityGrid Grid(const std::vector<std::vector<int32_t>>& columns) {
    // The row count comes from the first column, so the list must not be empty and no later column
    // may be longer than the first.
    ProbabilityGrid grid(columns.front().size(), std::vector<int32_t>(columns.size()));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            grid[r][c] = columns[c][r];
    }
    return grid;
}

struct DrawCase {
    std::vector<int32_t> column;
    int32_t draw;
    int32_t level;
};

class LevelForDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(LevelForDrawTest, CountsRowsUntilTheDrawIsReached) {
    const DrawCase& c = GetParam();
    EXPECT_EQ(LevelForDraw(Grid({c.column}), 1, c.draw), c.level) << "draw " << c.draw;
}

// Rows are added from the top until the sum reaches the draw. With 50, 50, 0 a draw of 50 stops at
// level 1 and 51 goes on to level 2. A draw of 0 is reached at once, even by a first row of 0.
// With 30, 30, 0 the sum stops at 60, so a draw of 61 ends at the last row, level 3.
INSTANTIATE_TEST_SUITE_P(
    Columns, LevelForDrawTest,
    ::testing::Values(DrawCase{{100, 0, 0}, 0, 1}, DrawCase{{100, 0, 0}, 50, 1},
                      DrawCase{{100, 0, 0}, 100, 1}, DrawCase{{50, 50, 0}, 0, 1},
                      DrawCase{{50, 50, 0}, 50, 1}, DrawCase{{50, 50, 0}, 51, 2},
                      DrawCase{{50, 50, 0}, 100, 2}, DrawCase{{0, 100, 0}, 0, 1},
                      DrawCase{{30, 30, 0}, 61, 3}));

// Best levels count from 1. Level 31 uses the second and last column, and level 0 uses the first,
// so neither reads outside the grid.
TEST(DrawLevelTest, ChoosesTheBestLevelsColumnAndTheLastOneBeyondIt) {
    const ProbabilityGrid grid = Grid({{100, 0}, {0, 100}});
    EXPECT_EQ(LevelForDraw(grid, 1, 100), 1);
    EXPECT_EQ(LevelForDraw(grid, 2, 100), 2);
    EXPECT_EQ(LevelForDraw(grid, 31, 100), 2);
    EXPECT_EQ(LevelForDraw(grid, 0, 100), 1);
}

// Only a draw of 100 passes a first row of 99, only a draw of 0 stops at a first row of 0.
TEST(DrawLevelTest, DrawsFromZeroToOneHundredInclusive) {
    engine::Random::Seed(3);
    const ProbabilityGrid grid = Grid({{99, 1}, {0, 100}});
    int hundreds = 0;
    int zeros = 0;
    for (int i = 0; i < 5000; ++i) {
        hundreds += DrawLevel(grid, 1) == 2;
        zeros += DrawLevel(grid, 2) == 1;
    }
    // With 101 equally likely draws, 5000 rounds give about 50 of each value. The bounds are wide
    // enough to test only that both ends occur and stay rare.
    EXPECT_GT(hundreds, 0);
    EXPECT_LT(hundreds, 200);
    EXPECT_GT(zeros, 0);
    EXPECT_LT(zeros, 200);
}

class GearBuyProbabilitiesTest : public ConfigWorld {
protected:
    const GearBuyProbabilities& LoadTables(const nlohmann::json& values) {
        EXPECT_EQ(LoadScene({Object("GearBuyProbabilities", values)}), "");
        return *GearBuyProbabilities::Instance;
    }
};

// The bought-gear arrays are one per offered level, the free-gear arrays one per best level;
// both grids come out with rows by offered level.
TEST_F(GearBuyProbabilitiesTest, BothGridsHaveRowsByOfferedLevel) {
    // Both changes must land in the cell [2][7], though the JSON gives them the other way round:
    // entry 7 of offered level 3 for bought gears, entry 2 of best level 8 for free ones. The free
    // arrays are therefore turned when the grid is built.
    nlohmann::json values = Fixture("gear_buy_probabilities");
    values["gear3probabilities"][7] = 41;
    values["addGearFree8Probabilities"][2] = 42;
    const GearBuyProbabilities& tables = LoadTables(values);
    ASSERT_EQ(tables.probabilities.size(), 10u);
    ASSERT_EQ(tables.addGearFreeProbabilities.size(), 27u);
    EXPECT_EQ(tables.probabilities[2][7], 41);
    EXPECT_EQ(tables.addGearFreeProbabilities[2][7], 42);
}

TEST_F(GearBuyProbabilitiesTest, AShortArrayFailsTheLoad) {
    nlohmann::json values = Fixture("gear_buy_probabilities");
    // Removes the entry for offered level 27, the last row of the free grid, so this column is too
    // short to fill it.
    values["addGearFree30Probabilities"].erase(26);
    platform::test::LogCapture log;
    EXPECT_NE(LoadScene({Object("GearBuyProbabilities", values)}).find("addGearFree30"),
              std::string::npos);
}

// The values the game scene ships; the fixture stands in while a scene holds none.
nlohmann::json ShippedValues(const std::string& scene) {
    const nlohmann::json objects = engine::ResolveSceneObjects(engine::SceneFileJson(scene),
                                                               "assets/scenes/" + scene + ".json");
    for (const nlohmann::json& object : objects) {
        // An object without components yields a null value here, which the loop passes over. A
        // component without the "gear1probabilities" key is passed over as well, and the fixture
        // is used if none qualifies.
        for (const nlohmann::json& component : object.value("components", nlohmann::json())) {
            if (component.value("type", "") == "GearBuyProbabilities" &&
                component.contains("gear1probabilities")) {
                return component;
            }
        }
    }
    return Fixture("gear_buy_probabilities");
}

class ShippedTablesTest : public GearBuyProbabilitiesTest,
                          public ::testing::WithParamInterface<const char*> {};

// A draw can be as high as 100, so a column with a smaller sum would send its highest draws to the
// last row whatever chance is written there. Negative entries are ruled out separately, since a
// larger row could hide one in the sum.
TEST_P(ShippedTablesTest, EveryColumnAddsUpToAtLeastOneHundred) {
    const GearBuyProbabilities& tables = LoadTables(ShippedValues(GetParam()));
    for (const ProbabilityGrid* grid : {&tables.probabilities, &tables.addGearFreeProbabilities}) {
        for (int column = 0; column < GearBuyProbabilities::kBestLevels; ++column) {
            int sum = 0;
            for (const std::vector<int32_t>& row : *grid) {
                EXPECT_GE(row[column], 0);
                sum += row[column];
            }
            EXPECT_GE(sum, 100) << "best level " << column + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedTablesTest,
                         ::testing::Values("GameSceneConveyor", "GameScenePiggy"));

}  // namespace
}  // namespace ConfigTests
