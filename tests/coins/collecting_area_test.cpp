#include <gtest/gtest.h>

#include "coin_fixture.h"
#include "coins/coin.h"
#include "coins/conveyor_destroy_area.h"
#include "engine/game_object.h"
#include "engine/visual/animator.h"
#include "engine/visual/audio_source.h"
#include "ui/sound_effects.h"

namespace CoinTests {
namespace {

// A collecting area at the origin; its cover opens at 5 s, 11 s, 17 s ... for 1 s each.
class CollectingAreaTest : public CoinLineTest {
protected:
    void SetUp() override {
        MakePools();
        engine::GameObject* object = Create("Collector");
        object->tag = "DestroyArea";
        AddBox(object, {2, 2, 2}, true);
        cover = object->AddComponent<engine::Animator>();
        cover->states.push_back({"Open", 1, false, {}});
        cover->SetEnabled(false);
        area = object->AddComponent<Spindrel::ConveyorDestroyArea>();
        area->anim = cover;
        sound = Create("Sound")->AddComponent<engine::AudioSource>();
        sound->clip = Spindrel::SoundClips::kCoins;
    }
    // A floating coin put into the area (or anywhere else).
    Spindrel::Coin& LaunchAt(engine::Vec3 position, std::string_view poolName = "0") {
        Spindrel::Coin& coin = Take(poolName, position);
        coin.AddedGame();
        coin.rb->Sleep();
        coin.rb->WakeUp();
        return coin;
    }
    static bool IsDropping(const Spindrel::Coin& coin) { return coin.myCollider->isTrigger; }

    engine::Animator* cover = nullptr;
    Spindrel::ConveyorDestroyArea* area = nullptr;
    engine::AudioSource* sound = nullptr;
};

// The coins' sound plays at an opening that collects a coin, and not at an empty one.
TEST_F(CollectingAreaTest, AnOpeningThatCollectsPlaysTheCoinsSoundOnce) {
    StepSeconds(6.5);
    EXPECT_EQ(sound->playCount(), 0) << "the first opening had nothing to collect";
    LaunchAt({});
    LaunchAt({0.2f, 0, 0});
    StepSeconds(5);
    EXPECT_EQ(sound->playCount(), 1);
}

TEST_F(CollectingAreaTest, ACoinThatCameWhileClosedIsCollectedAtTheNextOpening) {
    Spindrel::Coin& coin = LaunchAt({});
    StepSeconds(4.9);
    EXPECT_FALSE(IsDropping(coin));
    EXPECT_EQ(area->inAreaObjects.size(), 1u);
    StepSeconds(0.2);
    EXPECT_TRUE(area->isCoverOpened);
    EXPECT_TRUE(cover->enabled());
    EXPECT_TRUE(IsDropping(coin));
    EXPECT_TRUE(area->inAreaObjects.empty());
    StepSeconds(2.9);
    EXPECT_TRUE(coin.isInGame);
    StepSeconds(0.2);
    EXPECT_FALSE(coin.isInGame);
    EXPECT_TRUE(IsIdle(coin, "0"));
}

TEST_F(CollectingAreaTest, ACoinThatComesWhileOpenCollectsItselfAtOnce) {
    StepSeconds(5.2);
    ASSERT_TRUE(area->isCoverOpened);
    Spindrel::Coin& coin = LaunchAt({});
    StepSeconds(0.04);
    EXPECT_TRUE(IsDropping(coin));
    StepSeconds(1);
    EXPECT_FALSE(area->isCoverOpened);
}

// The coin is given back by another way while its 3 s run; when they are over it is neither
// queued a second time nor taken from the player who launched it again.
TEST_F(CollectingAreaTest, ACollectedCoinGoesBackToItsPoolOnce) {
    Spindrel::Coin& coin = LaunchAt({10, 0, 0});
    coin.StartDisappear(false);
    StepSeconds(1);
    coin.DisappearCoinSuddenly();
    ASSERT_TRUE(IsIdle(coin, "0"));
    StepSeconds(3);
    EXPECT_TRUE(IsIdle(coin, "0"));
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    LaunchAt({20, 0, 0});  // the other coin of the pool
    Spindrel::Coin& again = LaunchAt({10, 0, 0});
    ASSERT_EQ(&again, &coin);
    StepSeconds(3);
    EXPECT_TRUE(again.isInGame);
}

TEST_F(CollectingAreaTest, StartDisappearDoesNothingToACoinOnAPath) {
    Spindrel::Coin& coin = Take("0lv2", {10, 0, 0});
    coin.AddedGameSpline(nullptr, 0, nullptr);
    coin.StartDisappear(true);
    StepSeconds(4);
    EXPECT_TRUE(coin.isInGame);
    EXPECT_FALSE(coin.rb->useGravity);
}

// A coin collected while the cover was open, back in its pool and launched again, is flying
// elsewhere at the next opening; the entry its earlier life left must not collect it there.
TEST_F(CollectingAreaTest, ARelaunchedCoinIsNotCollectedInTheAirByAnOldEntry) {
    StepSeconds(5.2);
    Spindrel::Coin& first = LaunchAt({});
    StepSeconds(3.2);
    ASSERT_FALSE(first.isInGame);
    Spindrel::Coin* relaunched = nullptr;
    for (int i = 0; i < 2 && relaunched != &first; ++i)
        relaunched = &LaunchAt({10, 0, 0});
    ASSERT_EQ(relaunched, &first);
    StepSeconds(3);  // past the opening at 11 s
    EXPECT_FALSE(IsDropping(first));
    EXPECT_TRUE(first.isInGame);
}

TEST_F(CollectingAreaTest, ACoinThatShrinksAwayTakesItselfOffTheList) {
    Spindrel::Coin& coin = LaunchAt({});
    StepSeconds(1);
    ASSERT_EQ(area->inAreaObjects.size(), 1u);
    coin.DisappearCoin();
    StepSeconds(1.1);
    EXPECT_TRUE(area->inAreaObjects.empty());
    EXPECT_TRUE(IsIdle(coin, "0"));
}

}  // namespace
}  // namespace CoinTests
