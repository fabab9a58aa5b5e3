/*
 * Exercises ScoreManager against a small scene of managers: loading saved counters, paying and
 * spending money, crossing milestones, counting merges and raising the best gear level. A test
 * usually fills prefs first, then calls Load or LoadWithLimits, acts on the returned manager and
 * reads back its fields, the prefs and the analytics records. The order matters, because saved
 * values are read while the scene loads. Prefs outlive a load, so a second Load in the same test
 * plays the part of a restart.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/config_world.h"
#include "engine/assets/template.h"
#include "game/score_manager.h"
#include "platform/deployment.h"

namespace ScoreManagerTests {
namespace {

using ConfigTests::Fixture;
using ConfigTests::Object;
using platform::AnalyticsCall;
using Spindrel::Managers::ScoreManager;

// A game scene of the managers the score manager talks to, with the shipped template values;
// the level manager is switched off so that it builds no level.
class ScoreManagerTest : public ConfigTests::ConfigWorld {
protected:
    // LoadScene returns an error text, and an empty one means success. The reference comes from
    // ScoreManager::Instance after loading, so after another Load use the newly returned one.
    ScoreManager& Load(const nlohmann::json& scoreValues = Fixture("score_manager")) {
        nlohmann::json levelManager = {{"type", "LevelManager"}, {"enabled", false}};
        EXPECT_EQ(
            LoadScene({Object("ABManager", Fixture("ab_manager")),
                       Object("EconomyManager", Fixture("economy_manager")),
                       Object("ScoreManager", scoreValues), Object("LevelManager", levelManager)}),
            "");
        return *ScoreManager::Instance;
    }

    ScoreManager& LoadWithLimits(std::vector<int64_t> limits) {
        nlohmann::json values = Fixture("score_manager");
        // Entry n is the total earned at which level n is reached. With {0, 0, 100, 300, 1000} a
        // new game starts at level 1 and needs 100 for level 2.
        values["tessalyLevelLimits"] = limits;
        return Load(values);
    }

    struct Call {
        AnalyticsCall call;
        int32_t level;
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::vector<Call> LevelCalls() const {
        std::vector<Call> calls;
        for (const platform::AnalyticsRecord& record : analytics.Records()) {
            // Leaves out just the plain events. An Attribution record would be kept and would
            // break an exact comparison, so the tests that compare this list work at levels where
            // none is expected.
            if (record.call != AnalyticsCall::Event) calls.push_back({record.call, record.level});
        }
        return calls;
    }
};

TEST_F(ScoreManagerTest, AnEmptyStoreGivesTheNewGameAndWritesNothing) {
    const ScoreManager& score = Load();
    Step();
    EXPECT_EQ(score.money, 0);
    EXPECT_EQ(score.wealth, 0);
    EXPECT_EQ(score.currentLevel, 1);
    EXPECT_EQ(score.tessalyLevel, 1);
    EXPECT_EQ(score.gearLevel, 1);
    EXPECT_EQ(score.gearInGameScore, 0);
    EXPECT_EQ(score.totalMerge, 0);
    EXPECT_EQ(score.incomeLevel, 0);
    EXPECT_EQ(score.gearSpeedLevel, 0);
    EXPECT_EQ(score.offlineEarningLevel, 1);
    EXPECT_EQ(score.maxGearLevel, 1);
    EXPECT_EQ(score.maxGearLevelLv2, 1);
    EXPECT_EQ(score.currentCostDifference, 0);
    EXPECT_EQ(score.isNextLevelUnlocked, 0);
    EXPECT_EQ(score.autoClickerLevel, 0);
    // A vector built from a count holds that many zeros, so these lines check both the number of
    // slots and that each one starts empty.
    EXPECT_EQ(score.gearLevelsPerParent, std::vector<int32_t>(12));
    EXPECT_EQ(score.gearLevelsPerPlace, std::vector<int32_t>(3));
    EXPECT_EQ(score.gearLevelsPerPlaceLv2, std::vector<int32_t>(3));
    EXPECT_EQ(score.gearsPerLevel, std::vector<int32_t>(30));
    EXPECT_EQ(score.isLockedAreaUnlocked, std::vector<int32_t>(4));
    EXPECT_EQ(score.isExpandAreaUnlocked, std::vector<int32_t>(2));
    EXPECT_EQ(score.isMultiplierAreaUnlocked, (std::vector<int32_t>{1, 1, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(score.incomeMultiplierPerLevel, 10);
    // Defaults live in the fields alone. If loading wrote them back, a new game could no longer be
    // told from a saved one by its keys.
    EXPECT_TRUE(prefs.Entries().empty());
}

struct SavedCase {
    const char* key;
    int value;
    // A pointer to member lets one table pair each key with the field it must fill, although the
    // names can differ, as with "gearScore" and gearInGameScore.
    int32_t ScoreManager::*field;
};

TEST_F(ScoreManagerTest, SavedCountersAreLoadedFromTheirKeys) {
    // Each value differs from what an empty store gives, so a key that is not read makes its row
    // fail.
    const std::vector<SavedCase> cases = {
        {"tessalyLevel", 4, &ScoreManager::tessalyLevel},
        {"isNextLevelUnlocked", 1, &ScoreManager::isNextLevelUnlocked},
        {"gearScore", 9, &ScoreManager::gearInGameScore},
        {"totalMerge", 11, &ScoreManager::totalMerge},
        {"gearLevel", 10, &ScoreManager::gearLevel},
        {"incomeLevel", 3, &ScoreManager::incomeLevel},
        {"gearSpeedLevel", 2, &ScoreManager::gearSpeedLevel},
        {"offlineEarningLevel", 5, &ScoreManager::offlineEarningLevel},
        {"maxGearLevel", 7, &ScoreManager::maxGearLevel},
        {"maxGearLevelLv2", 6, &ScoreManager::maxGearLevelLv2},
        {"currentCostDifference", 8, &ScoreManager::currentCostDifference},
        {"autoClickerLevel", 2, &ScoreManager::autoClickerLevel},
    };
    for (const SavedCase& c : cases)
        prefs.SetInt(c.key, c.value);
    const ScoreManager& score = Load();
    for (const SavedCase& c : cases)
        EXPECT_EQ(score.*c.field, c.value) << c.key;
}

TEST_F(ScoreManagerTest, SavedFamiliesFillTheirArraysAndASavedClosedLineStaysClosed) {
    prefs.SetInt("gearLevelsPerPlace0", 2);
    prefs.SetInt("gearLevelsPerPlace2", 5);
    // The array keeps its three slots: the saved 9 at index 3 is ignored and does not make it
    // grow.
    prefs.SetInt("gearLevelsPerPlace3", 9);  // beyond the scene's slots
    prefs.SetInt("gearLevelsPerParent11", 4);
    prefs.SetInt("gearsPerLevel_count1", 3);
    prefs.SetInt("isLockedAreaUnlocked3", 1);
    prefs.SetInt("isMultiplierAreaUnlocked0", 0);
    prefs.SetInt("isMultiplierAreaUnlocked4", 1);
    const ScoreManager& score = Load();
    EXPECT_EQ(score.gearLevelsPerPlace, (std::vector<int32_t>{2, 0, 5}));
    EXPECT_EQ(score.gearLevelsPerParent[11], 4);
    EXPECT_EQ(score.gearsPerLevel[1], 3);
    EXPECT_EQ(score.isLockedAreaUnlocked, (std::vector<int32_t>{0, 0, 0, 1}));
    EXPECT_EQ(score.isMultiplierAreaUnlocked, (std::vector<int32_t>{0, 1, 0, 0, 1, 0}));
}

TEST_F(ScoreManagerTest, MoneyIsSavedAsItsWholePartAndReadBack) {
    // The text drops the fraction, so 7.5 is stored as "7" and a reload yields 7, for money and
    // wealth alike.
    Load().ChangeMoneyValue(7.5);
    EXPECT_EQ(prefs.GetString("money", ""), "7");
    EXPECT_EQ(prefs.GetString("wealth", ""), "7");
    const ScoreManager& reloaded = Load();
    EXPECT_EQ(reloaded.money, 7);
    EXPECT_EQ(reloaded.wealth, 7);
}

TEST_F(ScoreManagerTest, ASpendBeyondTheWalletChangesAndSavesNothing) {
    prefs.SetString("money", "3");
    ScoreManager& score = Load();
    const std::size_t saved = prefs.Entries().size();
    // A spend larger than the wallet is refused whole: 3 - 5 neither goes negative nor stops at 0.
    // The later spend of exactly 3 is allowed.
    score.ChangeMoneyValue(-5);
    EXPECT_EQ(score.money, 3);
    EXPECT_EQ(score.wealth, 0);
    EXPECT_EQ(prefs.Entries().size(), saved);
    score.ChangeMoneyValue(-3);
    EXPECT_EQ(score.money, 0);
    EXPECT_EQ(score.wealth, 0);
    EXPECT_EQ(prefs.GetString("money", ""), "0");
    // Wealth adds up gains only, so a successful spend leaves it at 0 and does not even write its
    // key.
    EXPECT_FALSE(prefs.HasKey("wealth"));
}

TEST_F(ScoreManagerTest, AnUnreadableSavedAmountReadsAsZeroUntilTheNextChange) {
    prefs.SetString("money", "12abc");
    prefs.SetString("wealth", "");
    ScoreManager& score = Load();
    EXPECT_EQ(score.money, 0);
    EXPECT_EQ(score.wealth, 0);
    // Loading leaves the unreadable text in place. Digits at its front do not count either:
    // "12abc" reads as 0, not 12, and the next gain of 5 overwrites it with "5".
    EXPECT_EQ(prefs.GetString("money", "none"), "12abc");
    score.ChangeMoneyValue(5);
    EXPECT_EQ(prefs.GetString("money", ""), "5");
    EXPECT_EQ(prefs.GetString("wealth", ""), "5");
}

TEST_F(ScoreManagerTest, OneGainCrossesTwoMilestonesWithAPairOfCallsEach) {
    ScoreManager& score = LoadWithLimits({0, 0, 100, 300, 1000});
    // 350 passes both 100 and 300, so the level climbs step by step from 1 to 3 and reports the
    // end of each level before the start of the next.
    score.ChangeMoneyValue(350);
    EXPECT_EQ(score.tessalyLevel, 3);
    EXPECT_EQ(prefs.GetInt("tessalyLevel", 0), 3);
    const std::vector<Call> expected = {{AnalyticsCall::LevelCompleted, 1},
                                        {AnalyticsCall::LevelStarted, 2},
                                        {AnalyticsCall::LevelCompleted, 2},
                                        {AnalyticsCall::LevelStarted, 3}};
    EXPECT_EQ(LevelCalls(), expected);

    // Milestones follow wealth, not the wallet. The spend leaves wealth at 350, 649 more makes
    // 999, and the last 1 reaches 1000 and level 4, while the wallet holds just 700.
    score.ChangeMoneyValue(-300);
    score.ChangeMoneyValue(649);
    EXPECT_EQ(score.tessalyLevel, 3);
    score.ChangeMoneyValue(1);
    EXPECT_EQ(score.tessalyLevel, 4);
    analytics.Clear();
    // Level 4 is the last entry of the table, so no amount can raise the level further or report
    // anything.
    score.ChangeMoneyValue(1e9);
    EXPECT_EQ(score.tessalyLevel, 4);
    EXPECT_TRUE(LevelCalls().empty());
}

TEST_F(ScoreManagerTest, ASavedLevelOutsideTheThresholdsComparesNothing) {
    // From level -5 the next threshold would be at index -4. The range has to be checked before
    // the table is read, and the level then stays as saved.
    prefs.SetInt("tessalyLevel", -5);
    ScoreManager& score = LoadWithLimits({0, 0, 100});
    score.ChangeMoneyValue(1e6);
    EXPECT_EQ(score.tessalyLevel, -5);
    EXPECT_TRUE(LevelCalls().empty());
}

// The tracker counts installs reaching a milestone; a copy per payment would swamp it.
TEST_F(ScoreManagerTest, EachMilestoneIsTrackedOnceWhenReached) {
    const auto tokens = platform::Deployment::Load(engine::TemplateLibrary::AssetRoot())
                            .GetObject("attributionTokens");
    // Stops the test here if a token is absent, since the calls to at() below would throw.
    ASSERT_TRUE(tokens && tokens->count("10") && tokens->count("20"));
    std::vector<int64_t> limits(30);
    for (std::size_t i = 0; i < limits.size(); ++i)
        limits[i] = static_cast<int64_t>(i) * 10;
    // Level n needs n * 10. Starting at 9 with no wealth, a gain of 100 reaches level 10, the next
    // two make 108 and change nothing, and 120 more makes 228, which is level 22.
    prefs.SetInt("tessalyLevel", 9);
    ScoreManager& score = LoadWithLimits(limits);

    score.ChangeMoneyValue(100);
    ASSERT_EQ(score.tessalyLevel, 10);
    score.ChangeMoneyValue(5);
    score.ChangeMoneyValue(3);
    ASSERT_EQ(score.tessalyLevel, 10);
    score.ChangeMoneyValue(120);  // passes 20 on the way to 22
    ASSERT_EQ(score.tessalyLevel, 22);

    std::vector<std::string> tracked;
    for (const platform::AnalyticsRecord& record : analytics.Records()) {
        if (record.call == AnalyticsCall::Attribution) tracked.push_back(record.type);
    }
    EXPECT_EQ(tracked, (std::vector<std::string>{tokens->at("10"), tokens->at("20")}));
}

// The tokens are the installed deployment's, not what a file beside the game says.
TEST_F(ScoreManagerTest, MilestoneTokensComeFromTheInstalledDeployment) {
    // Replaced before the scene loads. There is no token for 20, so passing that level on the way
    // to 30 tracks nothing.
    deployment = platform::Deployment(
        nlohmann::json{{"attributionTokens", {{"10", "installed10"}, {"30", "installed30"}}}});
    std::vector<int64_t> limits(40);
    for (std::size_t i = 0; i < limits.size(); ++i)
        limits[i] = static_cast<int64_t>(i) * 10;
    prefs.SetInt("tessalyLevel", 9);
    LoadWithLimits(limits).ChangeMoneyValue(300);  // passes 10, 20 and 30

    std::vector<std::string> tracked;
    for (const platform::AnalyticsRecord& record : analytics.Records()) {
        if (record.call == AnalyticsCall::Attribution) tracked.push_back(record.type);
    }
    EXPECT_EQ(tracked, (std::vector<std::string>{"installed10", "installed30"}));
}

TEST_F(ScoreManagerTest, AMergeIsCountedSavedAndReported) {
    prefs.SetInt("totalMerge", 4);
    prefs.SetInt("tessalyLevel", 3);
    // The argument 6 is reported as "value" and does not feed the counter, which goes from 4 to 5.
    // The record's level is the saved tessalyLevel.
    Load().IncreaseMergeCounter(6);
    EXPECT_EQ(prefs.GetInt("totalMerge", 0), 5);
    ASSERT_EQ(analytics.Records().size(), 1u);
    const platform::AnalyticsRecord& record = analytics.Records()[0];
    EXPECT_EQ(record.call, AnalyticsCall::Event);
    EXPECT_EQ(record.type, "upgrade");
    EXPECT_EQ(record.level, 3);
    using Param = std::pair<std::string, platform::ParamValue>;
    const std::vector<Param> expected = {
        {"upgrade_name", std::string("merge")}, {"value", int32_t{6}}, {"merge_count", int32_t{5}}};
    EXPECT_EQ(record.params, expected);
}

struct BestCase {
    int32_t currentLevel;
    int32_t level;
    int32_t best1, best2;  // before
    int32_t after1, after2;
    const char* savedKey;  // null: nothing saved
};

class CheckMaxLevelTest : public ScoreManagerTest,
                          public ::testing::WithParamInterface<BestCase> {};

TEST_P(CheckMaxLevelTest, RaisesAndSavesOnlyThePlayedBoardsBest) {
    const BestCase& c = GetParam();
    ScoreManager& score = Load();
    // Set on the fields and not through prefs, so the store is still empty and any entry found
    // afterwards was written by CheckMaxLevel.
    score.maxGearLevel = c.best1;
    score.maxGearLevelLv2 = c.best2;
    score.currentLevel = c.currentLevel;
    score.CheckMaxLevel(c.level);
    EXPECT_EQ(score.maxGearLevel, c.after1);
    EXPECT_EQ(score.maxGearLevelLv2, c.after2);
    const std::vector<engine::PrefEntry> entries = prefs.Entries();
    ASSERT_EQ(entries.size(), c.savedKey ? 1u : 0u);
    if (c.savedKey) {
        EXPECT_EQ(entries[0].key, c.savedKey);
        EXPECT_EQ(entries[0].value, engine::PrefValue(c.level));
    }
}

// Each board is measured against its own best: 7 beats board 1's 6 although board 2 already has 8.
// An equal level is no raise, and a currentLevel of 3 touches neither best.
INSTANTIATE_TEST_SUITE_P(Boards, CheckMaxLevelTest,
                         ::testing::Values(BestCase{1, 7, 6, 8, 7, 8, "maxGearLevel"},
                                           BestCase{1, 6, 6, 8, 6, 8, nullptr},
                                           BestCase{2, 9, 6, 8, 6, 9, "maxGearLevelLv2"},
                                           BestCase{2, 5, 6, 8, 6, 8, nullptr},
                                           BestCase{3, 9, 6, 8, 6, 8, nullptr}));

struct OfferCase {
    int32_t level, otherBest, startLevel;
    bool isOffer;
};

class GearOfferRuleTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(GearOfferRuleTest, OnlyALevelNewOnBothBoardsAboveTheStartOpensTheOffer) {
    const OfferCase& c = GetParam();
    EXPECT_EQ(Spindrel::Managers::IsGearOfferLevel(c.level, c.otherBest, c.startLevel), c.isOffer);
}

// The level must be strictly above both numbers: 7 against another best of 7 fails, and so does 4
// against a start of 4, while 5 against that start passes.
INSTANTIATE_TEST_SUITE_P(Levels, GearOfferRuleTest,
                         ::testing::Values(OfferCase{7, 8, 4, false}, OfferCase{7, 6, 4, true},
                                           OfferCase{7, 7, 4, false}, OfferCase{4, 1, 4, false},
                                           OfferCase{5, 1, 4, true}));

}  // namespace
}  // namespace ScoreManagerTests
