#include <gtest/gtest.h>

#include <algorithm>

#include "coin_fixture.h"
#include "coins/coin.h"
#include "coins/piggy.h"
#include "coins/piggy_parent.h"
#include "engine/game_object.h"

namespace CoinTests {
namespace {

// Two banks of capacity 4 and their stops along x: start at -10, stand at 0, go at 10. Coins
// are put into the standing bank's holder by hand, as its trigger does.
class PiggyBankTest : public CoinLineTest {
protected:
    void SetUp() override {
        MakePools(true);
        engine::GameObject* pairObject = Create("Piggies");
        Create("Start", {-10, 0, 0}, pairObject);
        Create("Stand", {0, 0, 0}, pairObject);
        Create("Go", {10, 0, 0}, pairObject);
        pair = pairObject->AddComponent<Spindrel::PiggyParent>();
        pair->piggyStartPosition = pairObject->FindChild("Start");
        pair->piggyStandPosition = pairObject->FindChild("Stand");
        pair->piggyGoPosition = pairObject->FindChild("Go");
        first = &MakeBank("Piggy1", {0, 0, 0});
        second = &MakeBank("Piggy2", {10, 0, 0});
        pair->piggy1 = &first->gameObject();
        pair->piggy2 = &second->gameObject();
    }
    Spindrel::Piggy& MakeBank(const char* name, engine::Vec3 at) {
        engine::GameObject* object = Create(name, at, &pair->gameObject());
        engine::GameObject* holder = Create("Money", {}, object);
        auto* bank = object->AddComponent<Spindrel::Piggy>();
        bank->piggyParent = pair;
        bank->maxVolume = 4;
        bank->moneyParent = holder;
        return *bank;
    }
    void Drop(Spindrel::Piggy& bank, std::string_view poolName) {
        Spindrel::Coin& coin = Take(poolName, bank.transform().position() + engine::Vec3{0, 50, 0});
        coin.AddedGame();
        coin.gameObject().SetParent(bank.moneyParent.Get());
        bank.CheckCount();
    }
    float X(const Spindrel::Piggy& bank) const { return bank.transform().localPosition.x; }

    Spindrel::PiggyParent* pair = nullptr;
    Spindrel::Piggy* first = nullptr;
    Spindrel::Piggy* second = nullptr;
};

TEST_F(PiggyBankTest, VolumesFollowTheKindsGroups) {
    Drop(*first, "0");
    EXPECT_EQ(first->Volume(), 1);
    Drop(*first, "1");
    EXPECT_EQ(first->Volume(), 3);
    EXPECT_FALSE(pair->isMoving);
}

// 1 + 1 + 2 = 4: exactly the capacity. The full bank drives off and is emptied on arrival, the
// other one drives in from the start point, and the pair stands again once it has arrived.
TEST_F(PiggyBankTest, ABankFilledExactlyToItsCapacityIsChanged) {
    Drop(*first, "0");
    Drop(*first, "0");
    ASSERT_FALSE(pair->isMoving);
    Drop(*first, "1");
    EXPECT_TRUE(pair->isMoving);
    EXPECT_FLOAT_EQ(X(*second), -10);
    StepSeconds(0.36);
    EXPECT_NEAR(X(*first), 5, 0.3);
    EXPECT_NEAR(X(*second), -5, 0.3);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(X(*first), 10);
    EXPECT_FLOAT_EQ(X(*second), 0);
    EXPECT_FALSE(pair->isMoving);
    EXPECT_EQ(first->moneyParent->childCount(), 0u);
    EXPECT_EQ(first->Volume(), 0);
}

// A further coin half-way through the drive: the full bank goes on from where it is, over a
// whole drive again, and the arriving one starts again from the start point; the full bank is
// emptied once, when it arrives.
TEST_F(PiggyBankTest, AFurtherCoinInAFullBankStartsTheChangeAgain) {
    Drop(*first, "1");
    Drop(*first, "1");
    StepSeconds(0.36);
    const float halfWay = X(*first);
    Drop(*first, "0");
    EXPECT_FLOAT_EQ(X(*second), -10);
    EXPECT_FLOAT_EQ(X(*first), halfWay);
    StepSeconds(0.5);
    EXPECT_TRUE(pair->isMoving);
    EXPECT_GT(X(*first), halfWay);
    EXPECT_LT(X(*first), 10);
    EXPECT_EQ(first->moneyParent->childCount(), 3u);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(*first), 10);
    EXPECT_FALSE(pair->isMoving);
    EXPECT_EQ(first->moneyParent->childCount(), 0u);
}

TEST_F(PiggyBankTest, EmptyingABankGivesEveryCoinBackToItsPool) {
    Drop(*first, "0");
    Drop(*first, "1");
    Spindrel::Coin* coin = first->moneyParent->GetChild(0)->GetComponent<Spindrel::Coin>();
    first->Clear();
    EXPECT_EQ(first->moneyParent->childCount(), 0u);
    EXPECT_TRUE(IsIdle(*coin, "0"));
    first->Clear();  // nothing left: nothing happens
    EXPECT_TRUE(warnings.empty());
}

// The bank starts bobbing on its first frame.
TEST_F(PiggyBankTest, TheTruckBobsUpAndDown) {
    engine::GameObject* cab = Create("Cab", {0, 1, 0}, &first->gameObject());
    first->movingObjects = {cab};
    float highest = 0;
    for (int frame = 0; frame < 50; ++frame) {  // two bobs up and two down
        StepSeconds(kFrame);
        highest = std::max(highest, cab->transform().localPosition.y);
    }
    EXPECT_NEAR(highest, 1.02f, 1e-3);
    EXPECT_NEAR(cab->transform().localPosition.y, 1.0f, 2e-3);
}

}  // namespace
}  // namespace CoinTests
