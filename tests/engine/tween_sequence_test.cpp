/*
 * Plays chains of tweens on one object and checks its position, the callbacks and the completions
 * after a given number of frames. A step is an eighth of a second and a move lasts a quarter, so
 * each move takes two steps and is sampled at its middle and its end. Callbacks note the frame
 * they ran on, which shows both when and how often that happened.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Vec3;
using engine::World;
namespace tween = engine::tween;

constexpr float kEighth = 0.125f;  // exact in binary, so sampled values are exact too

class SequenceTest : public ::testing::Test {
protected:
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kEighth);
        }
    }
    Vec3 At() const { return o->transform().localPosition; }
    // The target's y is read when the tween is made, not when it starts playing, so the object
    // must stand where the test wants it before the chain is built.
    Tween MoveX(float to) {
        return tween::LocalMove(*o, {to, At().y, 0}, 0.25f).SetEase(Ease::Linear);
    }
    Tween MoveY(float to) { return tween::LocalMoveY(*o, to, 0.25f).SetEase(Ease::Linear); }

    World world;
    GameObject* o = world.activeScene().CreateObject("o");
    std::vector<uint64_t> calls;  // frame of each callback
    std::function<void()> mark = [this] { calls.push_back(world.time().frameCount); };
    int completions = 0;
};

TEST_F(SequenceTest, PlaysItemsInTurnWithIntervalAndCallback) {
    // The x move ends at frame 2, the interval and the callback at 4 and the y move at 6. The
    // counter goes up once for the first move and once for the whole chain.
    tween::CreateSequence()
        .Append(MoveX(1).OnComplete([this] { ++completions; }))
        .AppendInterval(0.25f)
        .AppendCallback(mark)
        .Append(MoveY(1))
        .OnComplete([this] { ++completions; });
    Steps(2);
    EXPECT_EQ(At(), (Vec3{1, 0, 0}));
    EXPECT_EQ(completions, 1);
    Steps(2);
    EXPECT_EQ(calls, (std::vector<uint64_t>{4}));
    EXPECT_EQ(At(), (Vec3{1, 0, 0}));  // the second move started only now
    Steps(1);
    EXPECT_EQ(At(), (Vec3{1, 0.5f, 0}));
    EXPECT_TRUE(tween::IsTweening(*o));
    Steps(1);
    EXPECT_EQ(At(), (Vec3{1, 1, 0}));
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(tween::IsTweening(*o));
    Steps(4);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SequenceTest, LoopsRestartFromTheStartOrPlayBack) {
    struct Case {
        LoopType type;
        std::vector<Vec3> path;
    };
    // Restart puts both axes back, so the fifth sample is (0.5, 0, 0) again. Yoyo retraces the
    // path from (1, 1, 0), undoing y before x, and ends at the origin.
    const Case cases[] = {
        {LoopType::Restart,
         {{0.5f, 0, 0},
          {1, 0, 0},
          {1, 0.5f, 0},
          {1, 1, 0},
          {0.5f, 0, 0},
          {1, 0, 0},
          {1, 0.5f, 0},
          {1, 1, 0}}},
        {LoopType::Yoyo,
         {{0.5f, 0, 0},
          {1, 0, 0},
          {1, 0.5f, 0},
          {1, 1, 0},
          {1, 0.5f, 0},
          {1, 0, 0},
          {0.5f, 0, 0},
          {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The Restart case leaves the object at (1, 1, 0); the reset must come before the chain is
        // built, as MoveX reads y.
        o->transform().localPosition = {};
        calls.clear();
        tween::CreateSequence().AppendCallback(mark).Append(MoveX(1)).Append(MoveY(1)).SetLoops(
            2, c.type);
        std::vector<Vec3> path;
        for (std::size_t i = 0; i < c.path.size(); ++i) {
            Steps(1);
            path.push_back(At());
        }
        EXPECT_EQ(path, c.path);
        EXPECT_FALSE(tween::IsTweening(*o));
        // The callback at the head of the chain runs once per loop, in the backward one too.
        EXPECT_EQ(calls.size(), 2u);
    }
}

TEST_F(SequenceTest, PauseRestartAndKill) {
    Sequence chain = tween::CreateSequence();
    chain.Append(MoveX(1)).AppendCallback(mark).AppendInterval(0.5f).OnComplete(
        [this] { ++completions; });
    Steps(1);
    chain.Pause();
    Steps(2);
    EXPECT_EQ(At().x, 0.5f);
    chain.Play();
    Steps(1);
    chain.Restart();
    Steps(1);
    EXPECT_EQ(At().x, 0.5f);  // from the beginning again
    // The mark at 0.25 s ran just before the restart; the replay has only reached 0.125 s.
    EXPECT_EQ(calls.size(), 1u);
    // Killing with true jumps to the end: the move finishes, the callback runs a second time and
    // the chain completes.
    chain.Kill(true);
    EXPECT_EQ(At().x, 1);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(chain.IsActive());
}

TEST_F(SequenceTest, KillTweensOfATweenInAChainKillsTheChain) {
    Sequence chain = tween::CreateSequence().Append(MoveX(1)).AppendCallback(mark);
    Steps(1);
    // The kill names only the target of one item, yet the whole chain goes: x stays halfway and
    // the callback due one step later does not run.
    tween::KillTweensOf(*o);
    Steps(4);
    EXPECT_FALSE(chain.IsActive());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(At().x, 0.5f);
}

TEST_F(SequenceTest, DestroyedTargetLeavesTheRestOfTheChainPlaying) {
    GameObject* doomed = world.activeScene().CreateObject("doomed");
    tween::CreateSequence()
        .Append(tween::Scale(*doomed, 2, 0.5f))
        .AppendCallback(mark)
        .OnComplete([this] { ++completions; });
    Steps(1);
    world.Destroy(*doomed);
    // The scale would last 4 steps and its target goes after the first; 5 in all are enough to
    // reach the callback and the end.
    Steps(4);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(completions, 1);
}

}  // namespace
