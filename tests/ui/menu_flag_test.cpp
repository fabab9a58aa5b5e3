#include <string>

#include <gtest/gtest.h>

#include "board_press.h"
#include "engine/game_object.h"
#include "offer_fixture.h"

namespace OfferTests {
namespace {

constexpr const char* kUpButton = "Canvas/UpButton";
constexpr const char* kCloseMenuButton = "Canvas/UpgradeMenu/CloseButton";

// The offer game with one waiting gear on board 1, for presses on the board.
class MenuFlagTest : public OfferGame {
protected:
    MenuFlagTest() {
        prefs.SetInt("gearLevelsPerPlace0", 1);
        prefs.SetInt("gearsPerLevel_count0", 1);
    }

    bool IsMenuShown() { return Display().upMenu->activeSelf(); }
    bool PressReachesTheBoard() { return UITests::PressReachesTheBoard(runner); }

    // Steps until both once-only offers are open and their no-thanks buttons show.
    void OpenBothOffers() {
        runner.StepSeconds(kAutoClickerWait + kNoThanksWait + 0.2);
        ASSERT_TRUE(IsShown(kIncomeOffer));
        ASSERT_TRUE(IsShown(kAutoClickerOffer));
        ASSERT_TRUE(IsNoThanksShown(kIncomeOffer));
    }
};

// How an offer is answered: the path of the button under the offer's holder, and the seconds
// its advert (if any) takes.
struct Answer {
    const char* name;
    std::string (*button)(const char* holder);
    double seconds;
};

class OfferOverMenuTest : public MenuFlagTest, public ::testing::WithParamInterface<Answer> {};

// The income offer comes while the upgrade menu is open; answering it leaves the menu in
// charge, so the board behind the menu still takes no press.
TEST_P(OfferOverMenuTest, AnsweringAnOfferOverTheUpgradeMenuKeepsTheBoardBlocked) {
    prefs.SetInt("isAutoClickerOfferShowed", 1);
    StartGame();
    Tap(kUpButton);
    runner.StepSeconds(kIncomeWait + kNoThanksWait + 0.2);
    ASSERT_TRUE(IsShown(kIncomeOffer));
    ASSERT_TRUE(IsMenuShown());

    Tap(GetParam().button(kIncomeOffer));
    runner.StepSeconds(GetParam().seconds);
    EXPECT_FALSE(IsShown(kIncomeOffer));
    EXPECT_TRUE(IsMenuShown());
    EXPECT_TRUE(IsInMenu());
    EXPECT_FALSE(PressReachesTheBoard());

    Tap(kCloseMenuButton);
    EXPECT_FALSE(IsInMenu());
    EXPECT_TRUE(PressReachesTheBoard());
}

INSTANTIATE_TEST_SUITE_P(Answers, OfferOverMenuTest,
                         ::testing::Values(Answer{"NoThanks", &NoThanksOf, 0.1},
                                           Answer{"Claim", &ClaimOf, 1}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Two offers open together: the flag stays until the second one is answered too.
TEST_F(MenuFlagTest, TheFlagStaysUntilTheLastOfTwoOpenOffersCloses) {
    StartGame();
    OpenBothOffers();

    Tap(NoThanksOf(kAutoClickerOffer));  // the one on top
    EXPECT_FALSE(IsShown(kAutoClickerOffer));
    EXPECT_TRUE(IsInMenu());
    EXPECT_FALSE(PressReachesTheBoard());

    Tap(NoThanksOf(kIncomeOffer));
    EXPECT_FALSE(IsInMenu());
    EXPECT_TRUE(PressReachesTheBoard());
}

}  // namespace
}  // namespace OfferTests
