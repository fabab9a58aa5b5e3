#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/level_fixture.h"
#include "coins/coin.h"
#include "coins/conveyor.h"
#include "coins/piggy.h"
#include "engine/game_object.h"
#include "engine/path/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/visual/animator.h"

namespace CoinTests {
namespace {

struct BoardCase {
    const char* name;
    bool isPiggyScene;
    int firstSlot;  // the first in-game slot of board 2's line
    int slotCount;
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.name;
}

// What the coins that rode a path were seen doing afterwards, each coin counted once per way.
struct PathCoinSightings {
    std::set<const Spindrel::Coin*> ridingNow;  // on a path in their present life
    std::set<const Spindrel::Coin*> riding;     // following a path
    std::set<const Spindrel::Coin*> stuck;      // at a path's end and still following it
    std::set<const engine::Animator*> pipes;    // the pipes the riders were sent to
    std::set<const Spindrel::Coin*> onBelt;     // attached to a belt's carrier
    std::set<const Spindrel::Coin*> collected;  // dropping through an open collecting area
    std::set<const Spindrel::Coin*> banked;     // in a piggy bank
};

// Board 2 in play, its line open and full: its strikers launch path coins, the pipes at the
// paths' ends throw them onto the belt, and the belt takes them to the collector or the banks.
class Board2PathCoinTest : public BoardTests::LevelTest,
                           public ::testing::WithParamInterface<BoardCase> {
protected:
    void StartOnBoard2() {
        const BoardCase& c = GetParam();
        SavedBoard board;
        for (int i = 0; i < c.slotCount; ++i) {
            board.emplace_back("gearLevelsPerParent" + std::to_string(c.firstSlot + i), 4);
        }
        for (int i = 0; i < 5; ++i)
            prefs.SetInt("isLockedAreaUnlocked" + std::to_string(i), 1);
        prefs.SetInt("isExpandAreaUnlocked0", 1);
        prefs.SetInt("isMultiplierAreaUnlocked2", 1);
        StartLevels(100, true, board, c.isPiggyScene);
        TapOn(kNextLevelButton);
        ASSERT_EQ(Score().currentLevel, 2);
    }

    void Look(PathCoinSightings& seen) {
        for (const Spindrel::Coin* coin : world.FindObjectsOfType<Spindrel::Coin>(true)) {
            if (!coin->isInGame) {
                seen.ridingNow.erase(coin);
                continue;
            }
            const engine::PathFollower* follower = coin->splineFollower.Get();
            if (follower && follower->follow) {
                seen.riding.insert(coin);
                seen.ridingNow.insert(coin);
                seen.pipes.insert(coin->targetPipeAnim.Get());
                if (follower->percent() >= 1) seen.stuck.insert(coin);
            }
            if (!seen.ridingNow.contains(coin)) continue;  // the main line's pipe throws these too
            const engine::GameObject* parent = coin->gameObject().parent();
            const Spindrel::Conveyor* belt =
                parent ? parent->GetComponentInParent<Spindrel::Conveyor>() : nullptr;
            if (belt && (parent == belt->movingObject.Get() || parent == belt->movingObject2.Get()))
                seen.onBelt.insert(coin);
            if (parent && parent->GetComponentInParent<Spindrel::Piggy>()) seen.banked.insert(coin);
            const engine::Collider* collider = coin->myCollider.Get();
            const engine::Rigidbody* body = coin->rb.Get();
            if (collider && collider->isTrigger && body && body->useGravity)
                seen.collected.insert(coin);
        }
    }
};

TEST_P(Board2PathCoinTest, PathCoinsRideThrownOntoTheBeltAndEndCollectedOrBanked) {
    StartOnBoard2();
    PathCoinSightings seen;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        runner.Step();
        Look(seen);
    }
    EXPECT_GE(seen.riding.size(), 3u);
    EXPECT_EQ(seen.pipes.size(), 2u) << "the spout feeds both paths";
    EXPECT_TRUE(seen.stuck.empty()) << "every path ends in its pipe";
    EXPECT_GE(seen.onBelt.size(), 3u);
    if (GetParam().isPiggyScene) {
        EXPECT_GE(seen.banked.size(), 3u);
    } else {
        EXPECT_GE(seen.collected.size(), 3u);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, Board2PathCoinTest,
                         ::testing::Values(BoardCase{"conveyor", false, 6, 3},
                                           BoardCase{"piggy", true, 8, 4}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace CoinTests
