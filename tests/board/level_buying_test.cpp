/*
 * Presses the next-level button with various wallets and prices and checks whether board 2 is
 * bought, refused or, when already owned, simply entered. A purchase has to agree in several
 * places: the score manager, the saved store, the analytics events and the board in play. The
 * tests clear the analytics after the start and before the press, so the events they count come
 * from the press alone.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "board/level_fixture.h"

namespace BoardTests {
namespace {

// One wallet and what the press makes of it. A refused press leaves the money as it was; a
// purchase leaves one unit less, even when the wallet held exactly the price.
struct WalletCase {
    const char* name;
    int64_t money;
    bool isBought;
    int64_t moneyAfter;
    int board;  // in play after the press
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes.
void PrintTo(const WalletCase& c, std::ostream* os) {
    *os << c.name;
}

class NextLevelPressTest : public LevelTest, public ::testing::WithParamInterface<WalletCase> {};

// Buying board 2 takes one unit of money, not the price, and moves the player there at once.
TEST_P(NextLevelPressTest, BuysBoardTwoWhenTheWalletHoldsThePrice) {
    const WalletCase& c = GetParam();
    StartLevels(c.money, false);
    analytics.Clear();
    TapOn(kNextLevelButton);

    EXPECT_EQ(Score().isNextLevelUnlocked, c.isBought ? 1 : 0);
    EXPECT_EQ(prefs.GetInt("isNextLevelUnlocked", 0), c.isBought ? 1 : 0);
    // The wallet is a double in play but is saved as whole-number text, so both forms are
    // compared.
    EXPECT_EQ(Score().money, static_cast<double>(c.moneyAfter));
    EXPECT_EQ(prefs.GetString("money", ""), std::to_string(c.moneyAfter));
    EXPECT_EQ(CountEvents("map_unlocked"), c.isBought ? 1 : 0);
    if (c.isBought) {
        ExpectOnBoard(2);
        ExpectBoughtLook();
    } else {
        // After a refusal the button and its price must stay in view, so that the player can try
        // again later.
        EXPECT_EQ(Score().currentLevel, 1);
        EXPECT_TRUE(IsShown(kNextLevelButton));
        EXPECT_TRUE(IsShown(std::string(kNextLevelButton) + "/CostText"));
    }
}

// The first two wallets lie on either side of the limit and show that holding exactly the price is
// enough. The third shows that the charge does not grow with the wallet.
INSTANTIATE_TEST_SUITE_P(Wallets, NextLevelPressTest,
                         ::testing::Values(WalletCase{"one_short", LevelTest::kPrice - 1, false,
                                                      LevelTest::kPrice - 1, 1},
                                           WalletCase{"exact", LevelTest::kPrice, true,
                                                      LevelTest::kPrice - 1, 2},
                                           WalletCase{"rich", 10 * LevelTest::kPrice, true,
                                                      10 * LevelTest::kPrice - 1, 2}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(LevelTest, TheBoardTwoEventCarriesLevelTwoAndNoParameters) {
    StartLevels(kPrice, false);
    analytics.Clear();
    TapOn(kNextLevelButton);
    // Asserted first, because the loop below would pass without checking anything if no such event
    // had been recorded.
    ASSERT_EQ(CountEvents("map_unlocked"), 1);
    for (const platform::AnalyticsRecord& record : analytics.Records()) {
        if (record.type != "map_unlocked") continue;
        EXPECT_EQ(record.level, 2);
        EXPECT_TRUE(record.params.empty());
    }
}

TEST_F(LevelTest, TheButtonShowsThePriceAndIsPressableOnlyWithIt) {
    StartLevels(kPrice - 1, false);
    EXPECT_EQ(LabelAt(std::string(kNextLevelButton) + "/CostText").text, "5K");
    engine::Button& button = *Object(kNextLevelButton).GetComponent<engine::Button>();
    EXPECT_FALSE(button.isInteractable);
    // One more unit brings the wallet to exactly the price. The button must react within this
    // call, as no frame is stepped before the check.
    Score().ChangeMoneyValue(1);
    EXPECT_TRUE(button.isInteractable);
}

// A wallet emptied since the button last became pressable: the press plays the shortage label
// and stays on board 1.
TEST_F(LevelTest, APressThatFindsTheWalletShortShowsTheShortageLabel) {
    StartLevels(kPrice - 1, false);
    // Starting one unit short leaves the button disabled, so it is enabled by hand to let the
    // press reach the handler's own check of the wallet.
    Object(kNextLevelButton).GetComponent<engine::Button>()->isInteractable = true;
    analytics.Clear();
    TapOn(kNextLevelButton);

    EXPECT_TRUE(IsShown(std::string(kNextLevelButton) + "/NotEnoughMoney"));
    EXPECT_EQ(Score().currentLevel, 1);
    EXPECT_EQ(Score().money, static_cast<double>(kPrice - 1));
    // The fallback of -1 tells a missing key from a stored 0: the store must say outright that
    // board 2 is not bought.
    EXPECT_EQ(prefs.GetInt("isNextLevelUnlocked", -1), 0);
    EXPECT_EQ(CountEvents("map_unlocked"), 0);
}

TEST_F(LevelTest, ABoughtBoardTwoIsOnlyAMoveAfterAReload) {
    StartLevels(100, true);
    ExpectBoughtLook();
    analytics.Clear();
    TapOn(kNextLevelButton);

    ExpectOnBoard(2);
    // Not even the single unit that a purchase takes may be charged for a board already owned.
    EXPECT_EQ(Score().money, 100);
    EXPECT_EQ(CountEvents("map_unlocked"), 0);
}

// The price is kept as JSON because the remote value may arrive as text or as a number, and both
// forms are tried.
struct BadLevelPriceCase {
    const char* name;
    nlohmann::json value;
};

void PrintTo(const BadLevelPriceCase& c, std::ostream* os) {
    *os << c.name;
}

class BadLevelPriceTest : public LevelTest,
                          public ::testing::WithParamInterface<BadLevelPriceCase> {};

// A remote price that is no whole number from 0 leaves board 2 at its built-in 60000; even a
// press on a button made pressable finds the wallet short.
TEST_P(BadLevelPriceTest, BoardTwoKeepsItsBuiltInPrice) {
    // The store and the remote price are filled before the start, so that the game comes up with
    // them.
    prefs.SetInt("tutorialPhase", 7);
    prefs.SetString("money", "100");
    remote.Set("nextLevelCost", GetParam().value);
    StartWithBoard({});
    EXPECT_EQ(LabelAt(std::string(kNextLevelButton) + "/CostText").text, "60K");
    Object(kNextLevelButton).GetComponent<engine::Button>()->isInteractable = true;
    analytics.Clear();
    TapOn(kNextLevelButton);

    EXPECT_EQ(Score().isNextLevelUnlocked, 0);
    EXPECT_EQ(Score().currentLevel, 1);
    EXPECT_EQ(Score().money, 100);
    EXPECT_EQ(CountEvents("map_unlocked"), 0);
}

// The wallet of 100 would give away a wrongly accepted price: -5 is below it, an empty text read
// as 0 is too, and "60,000" cut at the comma would cost only 60. Each would let the press buy
// board 2.
INSTANTIATE_TEST_SUITE_P(Remote, BadLevelPriceTest,
                         ::testing::Values(BadLevelPriceCase{"Negative", "-5"},
                                           BadLevelPriceCase{"NegativeNumber", -5},
                                           BadLevelPriceCase{"ThousandsSeparator", "60,000"},
                                           BadLevelPriceCase{"Empty", ""}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace BoardTests
