#include <gtest/gtest.h>

#include "coin_fixture.h"
#include "coins/coin.h"
#include "coins/pipe.h"
#include "engine/game_object.h"
#include "engine/visual/animator.h"

namespace CoinTests {
namespace {

class HandOverTest : public CoinLineTest {
protected:
    void SetUp() override {
        MakePools();
        belt = &MakeBelt();
    }
    // Launched, without the launch's push.
    static void LaunchInPlace(Spindrel::Coin& coin) {
        coin.AddedGame();
        coin.rb->Sleep();
        coin.rb->WakeUp();
    }
    bool IsOnCarrier(const Spindrel::Coin& coin) const {
        return coin.gameObject().parent() == belt->movingObject.Get();
    }

    Spindrel::Conveyor* belt = nullptr;
};

// Floating in the belt's trigger, away from its surface.
TEST_F(HandOverTest, TheTriggerHandsACoinOverTwoSecondsLater) {
    Spindrel::Coin& coin = Take("0", {0, 2, 0});
    LaunchInPlace(coin);
    StepSeconds(1.9);
    EXPECT_FALSE(IsOnCarrier(coin));
    StepSeconds(0.2);
    EXPECT_TRUE(IsOnCarrier(coin));
    EXPECT_TRUE(coin.isParentChanged);
}

// A second-level pipe's trigger throws the coin; from then on a belt's trigger takes it 0.2 s
// after it comes in.
TEST_F(HandOverTest, AThrownCoinIsHandedOverAfterAFifthOfASecond) {
    engine::GameObject* pipe = Create("PipeLv2", {20, 0, 0});
    pipe->tag = "PipeLv2";
    AddBox(pipe, {1, 1, 1}, true);
    pipe->AddComponent<engine::Animator>();
    pipe->AddComponent<Spindrel::Pipe>()->isSecondLvl = true;
    Spindrel::Coin& coin = Take("0", {20, 0, 0});
    coin.AddedGame();
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(coin.changeParentTime, 0.2f);
    coin.rb->useGravity = false;
    coin.rb->velocity = {};
    coin.transform().SetPosition({0, 2, 0});
    StepSeconds(0.14);
    EXPECT_FALSE(IsOnCarrier(coin));
    StepSeconds(0.1);
    EXPECT_TRUE(IsOnCarrier(coin));
}

TEST_F(HandOverTest, TouchingTheSurfaceHandsTheCoinOverAtOnce) {
    Spindrel::Coin& coin = Take("0", {1, 0.3f, 0}, true);
    LaunchInPlace(coin);
    StepSeconds(0.1);
    EXPECT_TRUE(IsOnCarrier(coin));
}

// Taken off the carrier by hand, the coin touches the same belt again and stays where it is:
// neither the surface nor a trigger that it still had pending hands it over a second time.
TEST_F(HandOverTest, ACoinIsNeverHandedToTheSameBeltTwice) {
    Spindrel::Coin& coin = Take("0", {1, 2, 0}, true);
    LaunchInPlace(coin);
    StepSeconds(1);
    ASSERT_TRUE(IsOnCarrier(coin));
    coin.gameObject().SetParent(nullptr);
    coin.transform().SetPosition({1, 2, 0});
    StepSeconds(3);
    EXPECT_EQ(coin.gameObject().parent(), nullptr);
}

TEST_F(HandOverTest, TheSecondBeltTakesItsCoinsOneSecondAfterItsTrigger) {
    engine::GameObject* second = Create("Second", {0, 0, 10});
    engine::GameObject* trigger = Create("Trigger2", {}, second);
    trigger->tag = "Conveyor2";
    AddBox(trigger, {2, 1, 2}, true);
    engine::GameObject* carrier = Create("Carrier2", {}, second);
    belt->movingObject2 = carrier;
    trigger->SetParent(&belt->gameObject());
    Spindrel::Coin& coin = Take("0", trigger->transform().position());
    LaunchInPlace(coin);
    StepSeconds(0.9);
    EXPECT_NE(coin.gameObject().parent(), carrier);
    StepSeconds(0.2);
    EXPECT_EQ(coin.gameObject().parent(), carrier);
    EXPECT_TRUE(coin.isParentChangedTwice);
}

}  // namespace
}  // namespace CoinTests
