/*
 * Buys a board's extension with a pointer tap and follows what that uncovers: a locked area with a
 * price of its own, and a line that was switched off. Saves are written before StartWithBoard, so
 * that the game starts from them. The tap then drives the purchase, and the tests read the wallet,
 * the saved flags, the analytics and the slot locks. A parameterised fixture repeats the opening
 * with an advert in place of money.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "area_fixture.h"

namespace BoardTests {
namespace {

using Spindrel::ExpandArea;
using Spindrel::LockedArea;

constexpr std::size_t kExtensionArea = 4;  // the locked area that lies in the extension
constexpr const char* kExtensionAreaRoot = "Level1/Board2/Areas/LockedArea4Root";

class ExpandTest : public AreaTest {
protected:
    // Whether the root of the extension's locked area is there and shown.
    bool IsExtensionAreaShown() {
        // A root that is gone and one that is merely hidden both give false; a test that must tell
        // them apart asks the world itself.
        const engine::GameObject* root = world.Find(kExtensionAreaRoot);
        return root && root->activeSelf();
    }
};

TEST_F(ExpandTest, BuyingTheExtensionShowsItsAreaWithItsOwnPriceAndSwitchesOnItsLine) {
    SaveMoney("2500");
    StartWithBoard({});
    analytics.Clear();
    LockedArea* inner = Locked(kExtensionArea);
    ASSERT_TRUE(inner && Expand());
    // Taken before the tap, because the purchase empties the level's entry and Expand() then
    // returns null.
    engine::GameObject& line = *Expand()->targetMultiplierParent;
    ASSERT_FALSE(line.activeSelf()) << "the line waits for the extension";
    ASSERT_FALSE(IsExtensionAreaShown());
    ASSERT_TRUE(IsSlotLocked(9) && IsSlotLocked(10)) << "the hidden area's slots refuse gears";

    TapOn(Expand());

    EXPECT_EQ(Score().money, 0);
    EXPECT_EQ(AreaEvents(), (std::vector<std::string>{"expand_area 1"}));
    EXPECT_EQ(prefs.GetInt("isExpandAreaUnlocked0", 0), 1);
    EXPECT_TRUE(line.activeSelf());
    EXPECT_TRUE(IsExtensionAreaShown());
    EXPECT_EQ(Level().expandAreas[0], nullptr);
    EXPECT_EQ(inner->costText->text, "8K");
    EXPECT_EQ(inner->rectangleShape->color, inner->defaultColor) << "an empty wallet";
    // Showing the area does not open it: its slots stay locked until its own 8000 is paid.
    EXPECT_TRUE(IsSlotLocked(9) && IsSlotLocked(10));

    analytics.Clear();
    Score().ChangeMoneyValue(8000);
    EXPECT_EQ(inner->rectangleShape->color, inner->unlockableColor);
    TapOn(inner);
    EXPECT_FALSE(IsSlotLocked(9) || IsSlotLocked(10));
    EXPECT_EQ(AreaEvents(), (std::vector<std::string>{"area_unlocked 4 isRewarded=false"}));
}

TEST_F(ExpandTest, AnAreaOfTheExtensionOpenedBeforeStaysGoneWhenTheExtensionIsBought) {
    SaveMoney("2500");
    SaveOpened("isLockedAreaUnlocked", kExtensionArea);
    StartWithBoard({});
    // The saved opening has already removed the inner area, while the extension around it is still
    // for sale.
    ASSERT_EQ(Level().lockedAreas[kExtensionArea], nullptr);

    TapOn(Expand());
    // An area shown by the extension would start on this frame, so a start that locked slots 9 and
    // 10 again would be caught.
    runner.Step();

    EXPECT_EQ(world.Find(kExtensionAreaRoot), nullptr);
    EXPECT_FALSE(IsSlotLocked(9) || IsSlotLocked(10));
}

TEST_F(ExpandTest, ShortOfMoneyTheExtensionOnlyShowsTheShortage) {
    // One short of the 2500 that the extension costs.
    SaveMoney("2499");
    StartWithBoard({});
    analytics.Clear();
    ExpandArea* extension = Expand();
    ASSERT_NE(extension, nullptr);
    TapOn(extension);

    EXPECT_TRUE(extension->notEnoughMoneyText->activeSelf());
    EXPECT_FALSE(extension->_isUnlocked);
    EXPECT_FALSE(IsExtensionAreaShown());
    EXPECT_EQ(Score().money, 2499);
    EXPECT_TRUE(AreaEvents().empty());
}

class RewardExtensionTest : public ExpandTest, public ::testing::WithParamInterface<AdvertCase> {};

TEST_P(RewardExtensionTest, OpensForAFinishedAdvertWithoutMoney) {
    const AdvertCase& c = GetParam();
    StartWithAdvertsEnding(c.result);
    ASSERT_NE(Expand(), nullptr);
    // The template's extension sells for money, so the flag turns this tap to the advert path. The
    // wallet of 5000 would cover the price, which makes an unwanted charge visible.
    Expand()->isReward = true;

    TapOn(Expand());
    runner.StepSeconds(kAdvertSeconds);

    EXPECT_EQ(AreaEvents(), c.events);
    EXPECT_EQ(IsExtensionAreaShown(), c.isOpened);
    EXPECT_EQ(prefs.GetInt("isExpandAreaUnlocked0", 0), c.isOpened ? 1 : 0);
    EXPECT_EQ(Score().money, 5000);
}

INSTANTIATE_TEST_SUITE_P(Results, RewardExtensionTest,
                         ::testing::ValuesIn(AdvertCases("expand_area", 1, "expand_area 1")),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace BoardTests
