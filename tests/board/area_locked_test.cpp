/*
 * Covers locked areas that open for money, for a finished advert or for a gear level reached on
 * the second board. Each test sets up the saves and remote values first, starts the board, and
 * then taps an area or changes the score. The results are read from the label, the outline, the
 * slot locks, the saved flags and the analytics. An opened area is removed from the level, so
 * Locked() returns null for it, and whatever a test needs from the area must be taken before the
 * tap.
 */
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "area_fixture.h"
#include "board/main_gear.h"
#include "engine/assets/template.h"
#include "engine/ui/image.h"
#include "engine/visual/particle_effect.h"
#include "ui/buttons/loading_reward.h"

namespace BoardTests {
namespace {

using Spindrel::LockedArea;

// The label tells how the area opens: a price, the word for free, or the level needed. Prices from
// a thousand up are cut to whole thousands, so 1500 reads 1K and 2500 reads 2K, while 600 is
// written out.
struct LabelCase {
    const char* name;
    const char* prices;        // remote "areaPrices", null for the default
    const char* requirements;  // remote "areaLvlRequirements", null for the default
    std::size_t area;
    const char* label;
    bool isReward;
    const char* icon;  // the icon's picture, null when the template's stays
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }
};

class AreaLabelTest : public AreaTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(AreaLabelTest, ShowsWhatOpensTheAreaFromItsFirstFrame) {
    const LabelCase& c = GetParam();
    // Remote values go in before the start, so that the label is right from the first frame. A
    // null leaves the key unset and the built-in list applies.
    if (c.prices) remote.Set("areaPrices", c.prices);
    if (c.requirements) remote.Set("areaLvlRequirements", c.requirements);
    StartWithBoard({});
    const LockedArea* area = Locked(c.area);
    ASSERT_NE(area, nullptr);

    EXPECT_EQ(area->costText->text, c.label);
    EXPECT_EQ(area->isReward, c.isReward);
    const auto* loading = area->icon->GetComponent<Spindrel::UI::LoadingReward>();
    // A missing component and a disabled one both count as false, so an area without an advert
    // passes either way.
    EXPECT_EQ(loading && loading->enabled(), c.isReward) << "the advert icon's readiness";
    if (c.icon) {
        EXPECT_EQ(area->icon->GetComponent<engine::Image>()->sprite, c.icon);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Prices, AreaLabelTest,
    ::testing::Values(LabelCase{"MoneyArea", nullptr, nullptr, 0, "600", false, nullptr},
                      LabelCase{"ThousandsLoseTheirDecimal", "1500,0,2500,8000", nullptr, 0, "1K",
                                false, nullptr},
                      LabelCase{"SecondBoardPrice", nullptr, nullptr, 2, "2K", false, nullptr},
                      LabelCase{"ZeroPriceIsAReward", nullptr, nullptr, 1, "免费", true, nullptr},
                      LabelCase{"ZeroPriceTurnsAnyAreaIntoAReward", "0,0,2500,8000", nullptr, 0,
                                "免费", true, nullptr},
                      LabelCase{"LevelLocked", nullptr, nullptr, 3, "等级 5\n 解锁", false,
                                "gear5"},
                      LabelCase{"LevelLockedFromTheRemote", nullptr, "8,8,11,14", 3,
                                "等级 8\n 解锁", false, "gear8"}),
    [](const auto& tested) { return tested.param.name; });

// Money and the second board's best gear are varied apart. A wallet of 599 or 600 decides area 0,
// while area 3 stays closed with 100000 at best gear 4 and is openable with nothing at 5. The
// advert area keeps the default colour even with 100000, since money does not open it.
struct TintCase {
    const char* name;
    const char* money;
    int bestOnBoardTwo;
    std::size_t area;
    bool isUnlockable;
    friend void PrintTo(const TintCase& c, std::ostream* os) { *os << c.name; }
};

class AreaTintTest : public AreaTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(AreaTintTest, OutlineShowsWhetherTheAreaOpensNow) {
    const TintCase& c = GetParam();
    SaveMoney(c.money);
    prefs.SetInt("maxGearLevelLv2", c.bestOnBoardTwo);
    StartWithBoard({});
    const LockedArea* area = Locked(c.area);
    ASSERT_NE(area, nullptr);
    const engine::Color expected = c.isUnlockable ? area->unlockableColor : area->defaultColor;
    EXPECT_EQ(area->rectangleShape->color, expected) << "at start";
    // A change of 0 keeps the wallet at the saved amount, so the colour chosen at the start must
    // also survive the path that a money change takes.
    Score().ChangeMoneyValue(0);
    EXPECT_EQ(area->rectangleShape->color, expected) << "after a money change";
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaTintTest,
                         ::testing::Values(TintCase{"ShortByOne", "599", 1, 0, false},
                                           TintCase{"ExactlyTheCost", "600", 1, 0, true},
                                           TintCase{"RewardWhateverTheWallet", "100000", 1, 1,
                                                    false},
                                           TintCase{"LevelNotReached", "100000", 4, 3, false},
                                           TintCase{"LevelReached", "0", 5, 3, true}),
                         [](const auto& tested) { return tested.param.name; });

// The copies of the area-opening burst in the scene, shown or not.
std::vector<engine::ParticleEffect*> UnlockBursts() {
    std::vector<engine::ParticleEffect*> bursts;
    for (engine::ParticleEffect* effect :
         engine::World::Current()->FindObjectsOfType<engine::ParticleEffect>(true)) {
        // Matching only the start of the name lets a copy carry a suffix.
        if (effect->gameObject().name.starts_with("areaUnlockParticle")) bursts.push_back(effect);
    }
    return bursts;
}

TEST_F(AreaTest, OutlineFollowsEveryChangeOfTheWallet) {
    SaveMoney("599");
    StartWithBoard({});
    const LockedArea* area = Locked(0);
    ASSERT_NE(area, nullptr);
    // 599 + 1 reaches the cost of 600 exactly; taking the 1 away again must undo the colour, so
    // the outline is no one-way switch.
    Score().ChangeMoneyValue(1);
    EXPECT_EQ(area->rectangleShape->color, area->unlockableColor);
    Score().ChangeMoneyValue(-1);
    EXPECT_EQ(area->rectangleShape->color, area->defaultColor);
}

TEST_F(AreaTest, AWalletOfExactlyTheCostOpensTheAreaAndLeavesZero) {
    SaveMoney("600");
    StartWithBoard({});
    analytics.Clear();
    ASSERT_NE(Locked(0), nullptr);
    // The path and the position are kept as values because the tap removes the area together with
    // its root.
    const std::string root = Locked(0)->gameObject().parent()->Path();
    const engine::Vec3 where = Locked(0)->transform().position();
    TapOn(Locked(0));

    EXPECT_EQ(Score().money, 0);
    EXPECT_EQ(prefs.GetString("money", ""), "0");
    EXPECT_EQ(AreaEvents(), (std::vector<std::string>{"area_unlocked 1 isRewarded=false"}));
    // One opening leaves all five flags in the save: key 0 holds 1 and the others an explicit 0,
    // which HasKey tells from a missing key.
    for (int i = 0; i < 5; ++i) {
        const std::string key = "isLockedAreaUnlocked" + std::to_string(i);
        ASSERT_TRUE(prefs.HasKey(key)) << key;
        EXPECT_EQ(prefs.GetInt(key, -1), i == 0 ? 1 : 0) << key;
    }
    EXPECT_FALSE(IsSlotLocked(3));
    EXPECT_FALSE(IsSlotLocked(4));
    EXPECT_TRUE(IsSlotLocked(5)) << "the next area stays closed";
    EXPECT_EQ(world.Find(root), nullptr);
    EXPECT_EQ(Level().lockedAreas[0], nullptr);

    std::vector<engine::ParticleEffect*> bursts = UnlockBursts();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_TRUE(bursts[0]->gameObject().activeInHierarchy());
    EXPECT_LT(engine::Distance(bursts[0]->transform().position(), where), 1e-4f);
    EXPECT_EQ(bursts[0]->playCount(), 1);
}

// Every opening plays the burst of the scene's pool instead of leaving a copy behind.
TEST_F(AreaTest, OpeningsReuseOneBurstThatGoesBackToThePool) {
    SaveMoney("5000");
    StartWithBoard({});
    TapOn(Locked(0));
    // Three seconds outlast the burst. Its copy then stays in the scene switched off, so the count
    // is still 1.
    runner.StepSeconds(3);
    ASSERT_EQ(UnlockBursts().size(), 1u);
    EXPECT_FALSE(UnlockBursts()[0]->gameObject().activeInHierarchy()) << "given back";

    TapOn(Locked(1));  // the advert area
    runner.StepSeconds(kAdvertSeconds);
    ASSERT_EQ(prefs.GetInt("isLockedAreaUnlocked1", 0), 1);
    // Counted again after the second opening: a copy made for each opening would give 2 here.
    std::vector<engine::ParticleEffect*> bursts = UnlockBursts();
    ASSERT_EQ(bursts.size(), 1u) << "the same copy plays again";
    EXPECT_TRUE(bursts[0]->gameObject().activeInHierarchy());
}

TEST_F(AreaTest, OpeningStartsTheMainGearInsideTheArea) {
    SaveMoney("600");
    StartWithBoard({});
    ASSERT_NE(Locked(0), nullptr);
    engine::GameObject* object =
        engine::Instantiate(*Level().mainGearPrefab.asset, Level().level1.Get());
    object->transform().localPosition = {0, 6, 0};
    Spindrel::MainGear* gear = object->GetComponent<Spindrel::MainGear>();
    gear->isLocked = true;
    // The area is given the gear by hand, so that opening it has a gear to release.
    Locked(0)->lockedMainGear = gear;
    // The gear gets a frame while locked and must still have a start speed of 0; the speed seen
    // after the tap can then only come from the opening.
    runner.Step();
    ASSERT_EQ(gear->startSpeed, 0);

    TapOn(Locked(0));
    EXPECT_FALSE(gear->isLocked);
    EXPECT_EQ(gear->startSpeed, gear->rotateSpeed);
}

TEST_F(AreaTest, TwoQuickTapsShortOfMoneyRestartTheShortageLabel) {
    SaveMoney("599");
    StartWithBoard({});
    analytics.Clear();
    ASSERT_NE(Locked(0), nullptr);
    engine::GameObject& label = *Locked(0)->notEnoughMoneyText;
    ASSERT_FALSE(label.activeSelf());

    TapOn(Locked(0));
    EXPECT_TRUE(label.activeSelf());
    // The second tap comes about 0.75 seconds into the first rise. The later checks fall about 1.0
    // and 1.6 seconds after that tap, or 1.75 and 2.35 after the first. A label still shown at the
    // earlier check proves that the rise was restarted, and at the later one it must be hidden at
    // its full height of 1.5.
    runner.StepSeconds(0.75);
    const float risen = label.transform().localPosition.y;
    EXPECT_GT(risen, 0.5f);
    TapOn(Locked(0));
    EXPECT_LT(label.transform().localPosition.y, risen / 2) << "back near its start";

    runner.StepSeconds(1.0);
    EXPECT_TRUE(label.activeSelf()) << "the first rise would have ended by now";
    runner.StepSeconds(0.6);
    EXPECT_FALSE(label.activeSelf());
    EXPECT_NEAR(label.transform().localPosition.y, 1.5f, 1e-4f);

    EXPECT_FALSE(Locked(0)->isUnlocked);
    EXPECT_TRUE(IsSlotLocked(3));
    EXPECT_EQ(Score().money, 599);
    EXPECT_TRUE(AreaEvents().empty());
}

TEST_F(AreaTest, ALevelLockedAreaOpensOnceTheSecondBoardHasMadeItsLevel) {
    // Raises the level that area 3 asks for from the built-in 5 to 8, one above the saved best of
    // 7.
    remote.Set("areaLvlRequirements", "8,8,11,14");
    SaveMoney("1000");
    prefs.SetInt("maxGearLevel", 10);  // so that the new best opens no gear offer
    prefs.SetInt("maxGearLevelLv2", 7);
    StartWithBoard({});
    analytics.Clear();

    TapOn(Locked(3));
    ASSERT_NE(Locked(3), nullptr);
    EXPECT_FALSE(Locked(3)->isUnlocked) << "level 7 of 8";
    EXPECT_TRUE(IsSlotLocked(11));
    EXPECT_TRUE(AreaEvents().empty());

    // The new best must count for the second board, so the current level is switched before the
    // check. Level 8 then meets the requirement, and the tap that was refused at 7 opens the area.
    Score().currentLevel = 2;
    Score().CheckMaxLevel(8);
    TapOn(Locked(3));
    EXPECT_FALSE(IsSlotLocked(11));
    EXPECT_EQ(Score().money, 1000) << "opening by level is free";
    // The number in the event is not the area's index plus one throughout: area 3 sends 5, while
    // area 4 inside the extension sends 4.
    EXPECT_EQ(AreaEvents(), (std::vector<std::string>{"area_unlocked 5 isRewarded=false"}));
    EXPECT_EQ(prefs.GetInt("isLockedAreaUnlocked3", 0), 1);
}

class AreaAdvertTest : public AreaTest, public ::testing::WithParamInterface<AdvertCase> {};

TEST_P(AreaAdvertTest, TheRewardAreaOpensOnlyForAFinishedAdvert) {
    const AdvertCase& c = GetParam();
    StartWithAdvertsEnding(c.result);

    TapOn(Locked(1));
    // One second outlasts the half second that an advert runs, so its result has arrived before
    // the checks.
    runner.StepSeconds(kAdvertSeconds);

    EXPECT_EQ(AreaEvents(), c.events);
    EXPECT_EQ(IsSlotLocked(5), !c.isOpened);
    EXPECT_EQ(prefs.GetInt("isLockedAreaUnlocked1", 0), c.isOpened ? 1 : 0);
    EXPECT_EQ(Score().money, 5000) << "an advert costs no money";
}

INSTANTIATE_TEST_SUITE_P(Results, AreaAdvertTest,
                         ::testing::ValuesIn(AdvertCases("area_unlocked", 2,
                                                         "area_unlocked 2 isRewarded=true")),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace BoardTests
