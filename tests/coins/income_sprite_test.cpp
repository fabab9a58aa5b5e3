/*
 * Tests the text that floats up from a gear when it is paid: its amount, its place, its rise and
 * fade, its colour and its return to the pool. One test waits for a real payment, while the others
 * take a sprite from the pool and start it by hand. A sprite is set up first and then started by
 * ChangeTextAndStartDisappear, after which the stepped frames move and fade it.
 */
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "coins/income_sprite.h"
#include "core/c_pool.h"
#include "engine/transform.h"
#include "engine/visual/text_mesh.h"
#include "line_fixture.h"

namespace CoinTests {
namespace {

using Spindrel::IncomeSprite;

class IncomeSpriteTest : public LineTest {
protected:
    IncomeSprite& TakeSprite(engine::Vec3 at = {1, 2, 3}) {
        // EXPECT_NE is used because gtest's fatal ASSERT macros do not compile in a function that
        // returns a value.
        engine::GameObject* object =
            Core::cPool::instance->GetPoolObject(IncomeSprite::kPool, at, engine::Quat::Identity());
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<IncomeSprite>();
    }
    std::vector<IncomeSprite*> Shown() { return world.FindObjectsOfType<IncomeSprite>(); }
};

TEST_F(IncomeSpriteTest, APaidGearShowsItsPayAboveIt) {
    StartLevels(0, false, Slots({{0, 3}}));
    // Stepping frame by frame stops at the first frame with money, while the sprite is still
    // within 0.1 of its starting height. One long step would let it rise further or even return to
    // the pool.
    for (double waited = 0; Score().money == 0; waited += runner.frameTime()) {
        ASSERT_LT(waited, kTurnSeconds) << "the gear was never paid";
        runner.Step();
    }
    const Spindrel::OutsideGear& gear = *GearInSlot(0);
    ASSERT_EQ(Shown().size(), 1u);
    const IncomeSprite& sprite = *Shown()[0];
    EXPECT_EQ(sprite.moneyText->text, "5.0");
    const engine::Vec3 expected = gear.transform().position() + gear.incomeSpriteOffset;
    const engine::Vec3 at = sprite.transform().position();
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.z, expected.z);
    EXPECT_NEAR(at.y, expected.y, 0.1f) << "it has only just begun to rise";
}

TEST_F(IncomeSpriteTest, ItRisesFadesAndIsBackInThePoolJustAfterItsRise) {
    // With no gears on the board, no payment can take a sprite while this one is timed.
    StartLevels(0, false, {});
    IncomeSprite& sprite = TakeSprite();
    sprite.incomeSpriteDisappearTime = 2;
    sprite.ChangeTextAndStartDisappear(1500);
    EXPECT_EQ(sprite.moneyText->text, "1.5K");
    const float startY = sprite.transform().localPosition.y;

    runner.StepSeconds(0.45);
    EXPECT_EQ(sprite.moneyText->color.a, 1) << "the fade waits half a second";
    EXPECT_GT(sprite.transform().localPosition.y, startY);
    // This reaches 2.03 s, between the end of the 2 s rise and the return at 2.1 s, so the sprite
    // is fully risen and transparent but still active. The next step, to 2.13 s, passes the
    // return.
    runner.StepSeconds(1.58);
    EXPECT_NEAR(sprite.transform().localPosition.y, startY + 1, 1e-4);
    EXPECT_NEAR(sprite.moneyText->color.a, 0, 1e-4);
    EXPECT_TRUE(sprite.gameObject().activeSelf());
    runner.StepSeconds(0.1);
    EXPECT_FALSE(sprite.gameObject().activeSelf()) << "back in the pool at 2.1 s";
}

struct ColourCase {
    const char* name;
    bool isDoubleIncome;
    bool isAlreadyThatColour;
    friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }
};

class SpriteColourTest : public IncomeSpriteTest,
                         public ::testing::WithParamInterface<ColourCase> {};

TEST_P(SpriteColourTest, ATextTakesItsColourUnlessItHasItAlreadyThenWhite) {
    const ColourCase& c = GetParam();
    StartLevels(0, false, {});
    Levels().isIncomeOfferGained = c.isDoubleIncome;
    IncomeSprite& sprite = TakeSprite();
    const engine::Color chosen = c.isDoubleIncome ? sprite.incomex2Color : sprite.defaultColor;
    // If the chosen colour were white, the two outcomes could not be told apart.
    ASSERT_NE(chosen, (engine::Color{1, 1, 1, 1}));
    sprite.moneyText->color = c.isAlreadyThatColour ? chosen : engine::Color{0, 0, 0, 0};

    sprite.ChangeTextAndStartDisappear(7);
    const engine::Color expected = c.isAlreadyThatColour ? engine::Color{1, 1, 1, 1} : chosen;
    // Checked before any frame runs, so the fade has not yet touched the alpha that this
    // comparison includes.
    EXPECT_EQ(sprite.moneyText->color, expected);
}

INSTANTIATE_TEST_SUITE_P(Colours, SpriteColourTest,
                         ::testing::Values(ColourCase{"Default", false, false},
                                           ColourCase{"DefaultAgain", false, true},
                                           ColourCase{"DoubleIncome", true, false},
                                           ColourCase{"DoubleIncomeAgain", true, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace CoinTests
