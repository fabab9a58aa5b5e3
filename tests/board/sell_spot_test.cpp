/*
 * Tests the spot where a held gear can be dropped for money. The fixture writes a saved game,
 * starts it and gives access to the spot, its text and material, and the recorded sale events. The
 * tests then follow a sale through the wallet, the slot and level counts, the saved values, the
 * pool, the analytics and the train. Others cover the text and light while a gear is held, the
 * limits on the price, and the tutorial, during which nothing may be sold.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/sell_spot.h"
#include "config/gear_buy_probabilities.h"
#include "engine/game_object.h"
#include "engine/visual/mesh_renderer.h"
#include "engine/visual/text_mesh.h"
#include "selection_fixture.h"
#include "ui/ui_manager.h"

namespace BoardTests {
namespace {

using Param = std::pair<std::string, platform::ParamValue>;

struct VariantCase {
    const char* name;
    bool isPiggyScene;
    friend void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }
};

// Board 1 of a finished tutorial with its three open train slots and three waiting slots all
// taken by gears of different levels, so nothing merges and nothing can be placed.
const SelectionTest::SavedBoard kLockedBoard = {
    {"gearLevelsPerParent0", 5}, {"gearLevelsPerParent1", 3}, {"gearLevelsPerParent2", 1},
    {"gearLevelsPerPlace0", 4},  {"gearLevelsPerPlace1", 2},  {"gearLevelsPerPlace2", 6},
};

// The helpers look the spot up again on each call, so nothing here holds on to it between steps.
class SellSpotTest : public SelectionTest {
protected:
    // The saved values have to be written before StartWithBoard, which starts the game from them.
    // Money is stored as a string of whole units, so a fraction in the argument is dropped.
    void StartAfterTutorial(const SavedBoard& board, double money, int tutorialPhase = 7,
                            bool isPiggyScene = false) {
        prefs.SetInt("tutorialPhase", tutorialPhase);
        prefs.SetInt("gearLevel", 30);
        prefs.SetInt("currentCostDifference", 300);
        prefs.SetString("money", std::to_string(static_cast<long long>(money)));
        StartWithBoard(board, false, isPiggyScene);
    }

    // The search passes true to include inactive objects, because the spot has to be found during
    // the tutorial as well, when its body is switched off.
    Spindrel::SellSpot& Spot() {
        auto* spot = Level().level1->GetComponentInChildren<Spindrel::SellSpot>(true);
        EXPECT_NE(spot, nullptr);
        return *spot;
    }
    engine::Vec3 SpotPoint() { return Spot().body->transform().position(); }
    std::string SpotText() { return Spot().valueText->text; }
    // Compares the material itself, so a light shown by other means would not count.
    bool IsLit() { return Spot().look->material() == Spot().availableMat; }

    // A sale is an upgrade record whose first parameter has the value sell_gear. Records without
    // parameters are skipped first, since the check reads element 0.
    std::vector<std::vector<Param>> SaleEvents() {
        std::vector<std::vector<Param>> sales;
        for (const platform::AnalyticsRecord& record : analytics.Records()) {
            if (record.type != "upgrade" || record.params.empty()) continue;
            if (record.params[0].second == platform::ParamValue(std::string("sell_gear"))) {
                sales.push_back(record.params);
            }
        }
        return sales;
    }
};

class SellSpotVariantTest : public SellSpotTest,
                            public ::testing::WithParamInterface<VariantCase> {};

TEST_P(SellSpotVariantTest, SellingAWaitingGearMakesALockedBoardPlayableAgain) {
    SavedBoard board = kLockedBoard;
    // The piggy level's first board has a fourth open train slot.
    if (GetParam().isPiggyScene) board.emplace_back("gearLevelsPerParent3", 7);
    StartAfterTutorial(board, 5000, 7, GetParam().isPiggyScene);
    // Confirms the starting point: with every open slot taken and no two levels equal, selling is
    // the one way on. The extra piggy gear has level 7 so that it matches no other.
    ASSERT_TRUE(Spot().IsBoardFull());
    EXPECT_TRUE(IsLit()) << "a full board shows the way out";
    EXPECT_FALSE(Score().CheckIsThereAPlaceInGearPlaces());
    Spindrel::OutsideGear* sold = GearIn(WaitingSlot(0));
    ASSERT_NE(sold, nullptr);
    // A level-4 gear is worth 2^(4 - h) gears of the highest level h a purchase gives.
    const double value =
        0.5 * Score().GetCurrentGearCost() * std::ldexp(1.0, 4 - Score().HighestBoughtLevel());
    // Drops the records made while starting, so the events compared later come from this sale.
    analytics.Clear();

    HoldOver(*sold, SpotPoint());
    // Read while the gear is still held over the spot, so train income earned during the drag does
    // not enter the difference.
    const double before = Score().money;
    runner.Release();
    runner.Step();
    // The train may pay a step in the same frame.
    EXPECT_NEAR(Score().money, before + value, 0.01 * value);
    runner.StepSeconds(kSettleSeconds);
    EXPECT_EQ(GearIn(WaitingSlot(0)), nullptr);
    EXPECT_FALSE(sold->gameObject().activeSelf()) << "the sold gear is back in the pool";
    EXPECT_EQ(std::count(Score().gears.begin(), Score().gears.end(),
                         engine::Handle<Spindrel::OutsideGear>(sold)),
              0);
    // Each saved entry stands for one gear, so one sale leaves 5 of 6, or 6 of 7 in the piggy
    // variant.
    EXPECT_EQ(Score().gears.size(), board.size() - 1);
    // The counts are indexed from level 1 at 0, so the sold level 4 is found at index 3. Index 4
    // belongs to level 5, whose single gear is still on the train.
    EXPECT_EQ(Score().gearsPerLevel[3], 0);
    EXPECT_EQ(prefs.GetInt("gearsPerLevel_count3", -1), 0);
    EXPECT_EQ(prefs.GetInt("gearsPerLevel_count4", -1), 1) << "the other counts stay";
    EXPECT_EQ(Score().gearLevelsPerPlace, (std::vector<int32_t>{0, 2, 6}));
    EXPECT_EQ(prefs.GetInt("gearLevelsPerPlace0", -1), 0);
    EXPECT_EQ(prefs.GetInt("gearLevelsPerParent0", -1), 5);
    const std::vector<Param> reported = {
        {"upgrade_name", std::string("sell_gear")}, {"value", value}, {"gear_level", int32_t{4}}};
    // Compares the full list, so a second sale event or parameters in another order would fail
    // too.
    EXPECT_EQ(SaleEvents(), std::vector<std::vector<Param>>{reported});
    EXPECT_TRUE(Levels().isGamePlayable);
    EXPECT_FALSE(Spot().IsBoardFull());
    EXPECT_FALSE(IsLit());

    // The new gear has level 2 to match the one in waiting slot 1. Dragging it there makes level
    // 3, which turns the waiting levels into 0, 3, 6.
    Score().AddNewGear(false, 2, 1);
    ASSERT_NE(GearIn(WaitingSlot(0)), nullptr) << "a bought gear has a place again";
    runner.StepSeconds(kSettleSeconds);
    Drag(*GearIn(WaitingSlot(0)), WaitingSlot(1).transform().position());
    EXPECT_EQ(Score().gearLevelsPerPlace, (std::vector<int32_t>{0, 3, 6})) << "and merges";
}

INSTANTIATE_TEST_SUITE_P(Variants, SellSpotVariantTest,
                         ::testing::Values(VariantCase{"conveyor", false},
                                           VariantCase{"piggy", true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Sells the middle one of three train gears. The first has to keep turning, while the last loses
// its link and must leave the rotating list although nobody touched it.
TEST_F(SellSpotTest, SellingATrainGearLeavesAGapTheTrainNoLongerTurnsAcross) {
    StartAfterTutorial(kLockedBoard, 0);
    runner.StepSeconds(kSettleSeconds);
    Spindrel::OutsideGear* first = GearIn(InGameSlot(0));
    Spindrel::OutsideGear* sold = GearIn(InGameSlot(1));
    Spindrel::OutsideGear* last = GearIn(InGameSlot(2));
    ASSERT_TRUE(first && sold && last);
    const auto isTurned = [this](Spindrel::OutsideGear* gear) {
        const auto& rotating = Score().rotatingGears;
        return std::find(rotating.begin(), rotating.end(), engine::Handle(gear)) != rotating.end();
    };
    // All three must be turning beforehand, or the checks after the sale would prove nothing about
    // the gap.
    ASSERT_TRUE(isTurned(first) && isTurned(sold) && isTurned(last));

    Drag(*sold, SpotPoint());

    EXPECT_EQ(GearIn(InGameSlot(1)), nullptr);
    EXPECT_TRUE(isTurned(first));
    EXPECT_FALSE(isTurned(sold));
    EXPECT_FALSE(isTurned(last)) << "the gap parts the train";
    EXPECT_EQ(Score().gearLevelsPerParent[1], 0);
    EXPECT_EQ(prefs.GetInt("gearLevelsPerParent1", -1), 0);
    EXPECT_EQ(Score().gearsPerLevel[2], 0);
}

// Follows one gear on and off the spot. The light and the text have to go back as soon as the held
// gear leaves, without waiting for the release.
TEST_F(SellSpotTest, AHeldGearOverTheSpotShowsItsValueAndLightsIt) {
    StartAfterTutorial({{"gearLevelsPerPlace0", 3}}, 0);
    ASSERT_FALSE(Spot().IsBoardFull());
    EXPECT_FALSE(IsLit());
    EXPECT_EQ(SpotText(), Spot().caption);
    Spindrel::OutsideGear* gear = GearIn(WaitingSlot(0));
    ASSERT_NE(gear, nullptr);
    // Half the price, doubled for each level above the highest one a purchase gives and halved for
    // each level below. If that highest level were 1, a level 3 gear would bring 0.5 × 4 = 2
    // prices.
    const double value =
        0.5 * Score().GetCurrentGearCost() * std::ldexp(1.0, 3 - Score().HighestBoughtLevel());

    HoldOver(*gear, SpotPoint());
    runner.Step();
    EXPECT_TRUE(IsLit());
    EXPECT_EQ(SpotText(), "+" + Spindrel::Managers::UIManager::MoneyFormat(value));

    // Waiting slot 1 is empty on this board, so the release that follows can place the gear there.
    MoveHeldOver(WaitingSlot(1).transform().position());
    runner.Step();
    EXPECT_FALSE(IsLit());
    EXPECT_EQ(SpotText(), Spot().caption);
    ReleaseAndSettle();
    EXPECT_EQ(GearIn(WaitingSlot(1)), gear) << "away from the spot a drop is an ordinary one";
}

// Buying a gear and selling it at once never pays, whatever the best level on the board: the
// highest level a purchase gives sells for half its price.
TEST_F(SellSpotTest, ABoughtGearSellsForLessThanItCost) {
    StartAfterTutorial({{"gearLevelsPerPlace0", 1}}, 0);
    for (int best = 1; best <= Spindrel::Managers::GearBuyProbabilities::kBestLevels; ++best) {
        // Set on the running game, so one start serves all the best levels in the loop.
        Score().maxGearLevel = best;
        const double price = Score().GetCurrentGearCost();
        EXPECT_LT(Spindrel::SellSpot::SellValue(Score().HighestBoughtLevel()), price)
            << "best level " << best;
    }
}

// Selling never lowers the wallet, whatever the gear and the price: before the first gear is
// made the price is 0, and high levels are worth far more than a 32-bit count.
struct WalletCase {
    const char* name;
    int gearLevel;  // the saved count that sets the price
    // Also saved as the highest level reached, so the gear on the board never exceeds that record.
    int soldLevel;
    double money;
};

class SellSpotWalletTest : public SellSpotTest, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(SellSpotWalletTest, SellingNeverLeavesTheMoneyLower) {
    const WalletCase& c = GetParam();
    prefs.SetInt("maxGearLevel", c.soldLevel);
    StartAfterTutorial({{"gearLevelsPerPlace0", c.soldLevel}}, c.money);
    // StartAfterTutorial writes its own gearLevel of 30, so the case's count can only be set
    // afterwards, both in the saved values and in the running game.
    prefs.SetInt("gearLevel", c.gearLevel);
    Score().gearLevel = c.gearLevel;
    const double before = Score().money;
    const double expected = Spindrel::SellSpot::SellValue(c.soldLevel);
    // Rules out an overflow or a negative worth before it serves as the expected gain. Zero is
    // allowed and leaves the wallet as it was.
    ASSERT_TRUE(std::isfinite(expected));
    ASSERT_GE(expected, 0);

    Drag(*GearIn(WaitingSlot(0)), SpotPoint());

    EXPECT_EQ(GearIn(WaitingSlot(0)), nullptr);
    EXPECT_GE(Score().money, before);
    // The equality can be this tight because the only gear stands in a waiting slot, so no train
    // income is added during the drag.
    EXPECT_DOUBLE_EQ(Score().money, before + expected);
}

// The wallet of 4.7e9 is already above 4294967295, the largest unsigned 32-bit value, so a sum or
// cast through 32 bits would show up as lost money.
INSTANTIATE_TEST_SUITE_P(Cases, SellSpotWalletTest,
                         ::testing::Values(WalletCase{"price_zero", 1, 3, 0},
                                           WalletCase{"level_one", 30, 1, 0},
                                           WalletCase{"level_thirty", 30, 30, 1e9},
                                           WalletCase{"rich_wallet", 200, 12, 4.7e9}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Phase 5 stands for a tutorial still running. The drop goes to the position of the inactive body,
// and the gear has to return to its slot as from any place without a target.
TEST_F(SellSpotTest, DuringTheTutorialThereIsNoSpotAndADropThereSellsNothing) {
    StartAfterTutorial(kLockedBoard, 100, 5);
    EXPECT_FALSE(Spot().body->activeSelf());
    Spindrel::OutsideGear* gear = GearIn(WaitingSlot(0));
    ASSERT_NE(gear, nullptr);
    const double before = Score().money;
    analytics.Clear();

    Drag(*gear, SpotPoint());

    EXPECT_EQ(GearIn(WaitingSlot(0)), gear) << "the gear went home";
    ExpectAtRestIn(*gear, WaitingSlot(0));
    EXPECT_EQ(Score().gearLevelsPerPlace, (std::vector<int32_t>{4, 2, 6}));
    // The train goes on earning during the drag, so the money cannot be compared for equality.
    // Staying below half of the sale value is enough to show that no sale was paid.
    EXPECT_LT(Score().money, before + Spindrel::SellSpot::SellValue(4) / 2) << "no sale paid";
    EXPECT_TRUE(SaleEvents().empty());
}

}  // namespace
}  // namespace BoardTests
