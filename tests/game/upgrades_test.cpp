#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/level_helper.h"
#include "game/score_manager.h"
#include "game_fixture.h"
#include "ui/haptic_manager.h"

namespace GameTests {
namespace {

using Spindrel::LevelHelper;
using Spindrel::Managers::HapticManager;
using Spindrel::Managers::ScoreManager;
using Param = std::pair<std::string, platform::ParamValue>;

// One upgrade as the tests drive it.
struct UpgradeCase {
    const char* name;  // as reported
    const char* key;   // of its saved level
    int32_t ScoreManager::*level;
    std::vector<int64_t> LevelHelper::*costs;
    int64_t (ScoreManager::*price)() const;
    void (ScoreManager::*raise)(bool isFree);
};

const UpgradeCase kUpgrades[] = {
    {"income", "incomeLevel", &ScoreManager::incomeLevel, &LevelHelper::incomeCosts,
     &ScoreManager::GetIncomeCost, &ScoreManager::IncreaseIncome},
    {"gear_speed", "gearSpeedLevel", &ScoreManager::gearSpeedLevel,
     &LevelHelper::gearSpeedUpgradeCosts, &ScoreManager::GetGearSpeedCost,
     &ScoreManager::SpeedButtonClick},
    {"offline_earning", "offlineEarningLevel", &ScoreManager::offlineEarningLevel,
     &LevelHelper::offlineEarningCosts, &ScoreManager::GetOfflineEarningCost,
     &ScoreManager::OfflineEarningButtonClick},
};

class UpgradesTest : public GameTest, public ::testing::WithParamInterface<UpgradeCase> {
protected:
    // Starts a game whose upgrade stands at `level` with `money` in the wallet.
    void StartAt(int32_t level, int64_t money) {
        prefs.SetInt(GetParam().key, level);
        prefs.SetString("money", std::to_string(money));
        prefs.SetInt("isVibration", 1);
        StartGame();
        analytics.Clear();
        haptics.Clear();
    }

    static ScoreManager& Score() { return *ScoreManager::Instance; }
    static const std::vector<int64_t>& Costs() {
        return ScoreManager::LevelRoot()->*GetParam().costs;
    }
    static int32_t Level() { return Score().*GetParam().level; }
    static int64_t Price() { return (Score().*GetParam().price)(); }
    static void Raise(bool isFree) { (Score().*GetParam().raise)(isFree); }

    std::vector<platform::AnalyticsRecord> UpgradeEvents() const {
        std::vector<platform::AnalyticsRecord> events;
        for (const platform::AnalyticsRecord& record : analytics.Records()) {
            if (record.call == platform::AnalyticsCall::Event && record.type == "upgrade") {
                events.push_back(record);
            }
        }
        return events;
    }
};

// A table of n entries sells levels 0 to n - 2; from level n - 1 on the price is the largest
// 64-bit value, which no wallet pays, while a granted level still goes past it.
TEST_P(UpgradesTest, AtTheTopOfItsTableTheUpgradeCannotBeBoughtButCanBeGranted) {
    StartAt(0, 0);
    const auto top = static_cast<int32_t>(Costs().size()) - 1;
    ASSERT_GT(top, 1);
    Score().*GetParam().level = top - 1;
    EXPECT_EQ(Price(), Costs()[static_cast<std::size_t>(top - 1)]);

    Score().*GetParam().level = top;
    EXPECT_EQ(Price(), ScoreManager::kTopUpgradePrice);
    EXPECT_EQ(Price(), 9223372036854775807);
    Score().money = 1e30;
    Raise(false);
    EXPECT_EQ(Level(), top);
    EXPECT_EQ(Score().money, 1e30);
    EXPECT_TRUE(UpgradeEvents().empty());

    Raise(true);
    EXPECT_EQ(Level(), top + 1);
    EXPECT_EQ(prefs.GetInt(GetParam().key, -1), top + 1);
    EXPECT_EQ(Price(), ScoreManager::kTopUpgradePrice);
}

// Money exactly the price buys the level and leaves nothing; the purchase is reported with
// the price charged and the level bought, saved, and felt.
TEST_P(UpgradesTest, MoneyExactlyThePriceBuysTheLevel) {
    constexpr int32_t kLevel = 3;
    StartAt(kLevel, 0);
    const int64_t price = Costs()[kLevel];
    Score().ChangeMoneyValue(static_cast<double>(price));
    analytics.Clear();
    ASSERT_EQ(Price(), price);

    Raise(false);

    EXPECT_EQ(Score().money, 0);
    EXPECT_EQ(Level(), kLevel + 1);
    EXPECT_EQ(prefs.GetInt(GetParam().key, -1), kLevel + 1);
    EXPECT_EQ(prefs.GetString("money", ""), "0");
    const std::vector<platform::AnalyticsRecord> events = UpgradeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].level, Score().tessalyLevel);
    const std::vector<Param> expected = {{"upgrade_name", std::string(GetParam().name)},
                                         {"value", static_cast<double>(price)},
                                         {"button_level", int32_t{kLevel + 1}}};
    EXPECT_EQ(events[0].params, expected);
    EXPECT_EQ(haptics.Kinds(), std::vector<int>{static_cast<int>(HapticManager::HapticType::soft)});
}

TEST_P(UpgradesTest, OneShortOfThePriceChangesNothing) {
    constexpr int32_t kLevel = 2;
    StartAt(kLevel, 0);
    Score().ChangeMoneyValue(static_cast<double>(Costs()[kLevel] - 1));
    analytics.Clear();

    Raise(false);

    EXPECT_EQ(Level(), kLevel);
    EXPECT_EQ(Score().money, static_cast<double>(Costs()[kLevel] - 1));
    EXPECT_TRUE(UpgradeEvents().empty());
    EXPECT_TRUE(haptics.Kinds().empty());
}

// A granted level is free and unreported, but saved and felt like a bought one.
TEST_P(UpgradesTest, AGrantedLevelChargesAndReportsNothing) {
    StartAt(1, 500);
    Raise(true);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(prefs.GetInt(GetParam().key, -1), 2);
    EXPECT_EQ(Score().money, 500);
    EXPECT_TRUE(UpgradeEvents().empty());
    EXPECT_EQ(haptics.Kinds().size(), 1u);
}

// A table entry below 0 would pay the buyer; it counts as the top of the table instead.
TEST_P(UpgradesTest, AnEntryBelowZeroIsNeverSold) {
    constexpr int32_t kLevel = 2;
    StartAt(kLevel, 1000);
    (LevelHelper::Instance()->*GetParam().costs)[kLevel] = -500;
    EXPECT_EQ(Price(), ScoreManager::kTopUpgradePrice);

    Raise(false);

    EXPECT_EQ(Level(), kLevel);
    EXPECT_EQ(Score().money, 1000);
    EXPECT_TRUE(UpgradeEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(Upgrades, UpgradesTest, ::testing::ValuesIn(kUpgrades),
                         [](const auto& tested) { return std::string(tested.param.key); });

class NewGameUpgradeTest : public GameTest {};

// A new game's first offline-earning upgrade is entry 1 of its table, since the level starts
// at 1, and it is reported as the purchase of level 2.
TEST_F(NewGameUpgradeTest, TheFirstOfflineUpgradeCostsEntryOne) {
    StartGame();
    ScoreManager& score = *ScoreManager::Instance;
    const int64_t price = ScoreManager::LevelRoot()->offlineEarningCosts[1];
    ASSERT_EQ(score.GetOfflineEarningCost(), price);
    score.ChangeMoneyValue(static_cast<double>(price));
    analytics.Clear();

    score.OfflineEarningButtonClick(false);

    ASSERT_FALSE(analytics.Records().empty());
    const platform::AnalyticsRecord& event = analytics.Records().front();
    ASSERT_EQ(event.params.size(), 3u);
    EXPECT_EQ(event.params[2], (Param{"button_level", int32_t{2}}));
    EXPECT_EQ(event.params[1], (Param{"value", static_cast<double>(price)}));
}

// Remote cost steps below 0 would make later prices fall below 0, so that buying paid; they are
// refused, and the built-in steps continue the tables.
TEST_F(GameTest, FallingRemoteCostStepsAreRefusedAndNoPurchasePays) {
    remote.Set("isNewEconomy", true);
    remote.Set("incomeCostDifference", -2000);
    remote.Set("gearSpeedUpgradeCostDifference", -3000);
    remote.Set("gearCostMultiplierPerLevel", -6);
    prefs.SetInt("gearLevel", 5);
    prefs.SetInt("currentCostDifference", 10);
    StartGame();
    LevelHelper& level = *LevelHelper::Instance();
    ScoreManager& score = *ScoreManager::Instance;

    for (const auto& [costs, step] :
         {std::pair{&level.incomeCosts, 4000}, std::pair{&level.gearSpeedUpgradeCosts, 4500}}) {
        ASSERT_EQ(costs->size(), 20u);
        for (std::size_t i = 12; i < costs->size(); ++i) {
            EXPECT_EQ((*costs)[i], (*costs)[i - 1] + step) << "entry " << i;
        }
    }
    EXPECT_EQ(score.GetCurrentGearCost(), 10 + 10 * 6) << "the built-in gear cost step";

    for (int32_t at = 0; at + 1 < static_cast<int32_t>(level.incomeCosts.size()); ++at) {
        for (void (ScoreManager::*raise)(bool) :
             {&ScoreManager::IncreaseIncome, &ScoreManager::SpeedButtonClick}) {
            score.incomeLevel = at;
            score.gearSpeedLevel = at;
            score.money = 1e9;
            (score.*raise)(false);
            EXPECT_LE(score.money, 1e9) << "level " << at;
        }
    }
}

}  // namespace
}  // namespace GameTests
