/*
 * Checks that EconomyManager takes its numbers from the remote values only when isNewEconomy is
 * set there, and otherwise keeps those of its template. Each test sets the remote values first and
 * then loads a scene with an ABManager and an EconomyManager.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "config/ab_manager.h"
#include "config/config_world.h"
#include "config/economy_manager.h"

namespace ConfigTests {
namespace {

using Spindrel::Managers::EconomyManager;

class EconomyManagerTest : public ConfigWorld {
protected:
    const EconomyManager& LoadEconomy() {
        EXPECT_EQ(LoadScene({Object("ABManager", Fixture("ab_manager")),
                             Object("EconomyManager", Fixture("economy_manager"))}),
                  "");
        return *EconomyManager::Instance;
    }
};

// The remote numbers are present but the flag is not, so they must have no effect.
TEST_F(EconomyManagerTest, FlagClearKeepsTheTemplateValues) {
    remote.Set("gearIncomesStartValue", 10);
    remote.Set("gearCostStartValue", 99);
    const nlohmann::json shipped = Fixture("economy_manager");
    const EconomyManager& economy = LoadEconomy();
    EXPECT_EQ(economy.gearCostStartValue, shipped["gearCostStartValue"].get<int>());
    EXPECT_EQ(economy.gearIncomesPerLevel,
              shipped["gearIncomesPerLevel"].get<std::vector<int64_t>>());
}

TEST_F(EconomyManagerTest, FlagSetTakesRemoteValuesAndDoublesTheIncomePerLevel) {
    remote.Set("isNewEconomy", true);
    remote.Set("gearIncomesStartValue", 10);
    remote.Set("gearCostStartValue", 25);
    remote.Set("gearSpeedUpgradeCostDifference", 700);
    remote.Set("offlineEarningIncreasePerLevel", 2.5);
    const EconomyManager& economy = LoadEconomy();
    ASSERT_EQ(economy.gearIncomesPerLevel.size(), 31u);  // a level-30 gear earns too
    for (int level = 0; level <= 30; ++level) {
        // Level 0 earns the start value and each further level twice the one before: 10, 20, 40
        // and so on. The shift is done in 64 bits because level 29 already gives 5368709120,
        // beyond the 32-bit range.
        EXPECT_EQ(economy.gearIncomesPerLevel[level], int64_t{10} << level) << level;
    }
    EXPECT_EQ(economy.gearIncomesPerLevel[29], 5368709120);
    EXPECT_EQ(economy.gearCostStartValue, 25);
    EXPECT_EQ(economy.gearSpeedUpgradeCostDifference, 700);
    EXPECT_FLOAT_EQ(economy.offlineEarningIncreasePerLevel, 2.5f);
}

}  // namespace
}  // namespace ConfigTests
