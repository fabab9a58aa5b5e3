/*
 * Checks the object pool from filling to automatic return. MakePool builds a cPool from
 * descriptions, which creates inactive copies under a holder object per tag; GetPoolObject takes
 * from the front of that tag's queue and activates the object, and ReleaseObject deactivates it
 * and puts it at the back. Timed returns need the world to be stepped, which StepSeconds does. The
 * fixture also catches the log, because misuse such as an unknown tag is reported there and not
 * thrown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/c_pool.h"
#include "engine/assets/template.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"
#include "fixture_assets.h"

namespace CoreTests {

using Core::cPool;
using Core::Pool;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previousSink = engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
            logged.push_back({level, std::string(text)});
        });
    }
    void TearDown() override { engine::SetLogSink(previousSink); }

    // A pool object built with the given descriptions, awake.
    cPool& MakePool(std::vector<Pool> pools) {
        GameObject* host = world.activeScene().CreateObject("Pools");
        // Between BeginBuild and EndBuild the creation step of the new component is held back.
        // Without that, AddComponent would run it at once, while pools is still empty, and no
        // holder would be filled.
        world.BeginBuild();
        cPool* pool = host->AddComponent<cPool>();
        pool->pools = std::move(pools);
        world.EndBuild({host});
        return *pool;
    }
    Pool Describe(std::string tag, int size, float returnTime = 0) {
        return Pool{std::move(tag), engine::TemplateRef{engine::TemplateLibrary::Get("Coin")}, size,
                    returnTime};
    }
    // Lists the waiting objects in queue order, the next one to be taken first.
    std::vector<GameObject*> Idle(cPool& pool, const std::string& tag) {
        std::vector<GameObject*> idle;
        for (const auto& handle : pool.poolDictionary.at(tag)) {
            idle.push_back(handle.Get());
        }
        return idle;
    }
    // Steps real time in quarter seconds, game time at half speed.
    void StepSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest step: 2.25 seconds give 9.5, cut to 9 steps. A quarter
        // is exact in binary, so the steps add up without drift.
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) {
            world.Step(0.25f);
        }
    }
    bool WasLogged(engine::LogLevel level) const {
        for (const auto& line : logged) {
            if (line.level == level) return true;
        }
        return false;
    }

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    // Declared before world, so it is destroyed after it and the asset root stays set while the
    // world's objects go.
    FixtureAssets assets;
    engine::World world;
    std::vector<Line> logged;
    engine::LogSink previousSink;
};

TEST_F(PoolTest, CreationFillsAHolderNamedAfterTheTag) {
    cPool& pool = MakePool({Describe("outsideGear", 2)});
    EXPECT_EQ(cPool::instance.Get(), &pool);
    GameObject* holder = world.activeScene().Find("outsideGear");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->childCount(), 2u);
    EXPECT_EQ(Idle(pool, "outsideGear"),
              (std::vector<GameObject*>{holder->GetChild(0), holder->GetChild(1)}));
    for (GameObject* idle : Idle(pool, "outsideGear")) {
        EXPECT_FALSE(idle->activeSelf());
    }
}

TEST_F(PoolTest, TakingBeyondTheSizeMakesOneCopyThatJoinsOnRelease) {
    cPool& pool = MakePool({Describe("outsideGear", 2)});
    GameObject* holder = world.activeScene().Find("outsideGear");
    std::vector<GameObject*> taken;
    // Two takings empty the queue; the third has to make a copy, which appears as the holder's
    // third child.
    for (int i = 0; i < 3; ++i) {
        taken.push_back(
            pool.GetPoolObject("outsideGear", Vec3{1, 2, 3}, Quat::Identity(), false, 0));
    }
    EXPECT_EQ(taken[0], holder->GetChild(0));
    EXPECT_EQ(taken[1], holder->GetChild(1));
    ASSERT_EQ(holder->childCount(), 3u);
    EXPECT_EQ(taken[2], holder->GetChild(2));
    EXPECT_TRUE(Idle(pool, "outsideGear").empty());
    for (GameObject* obj : taken) {
        EXPECT_TRUE(obj->activeSelf());
        EXPECT_EQ(obj->transform().position(), (Vec3{1, 2, 3}));
    }

    for (GameObject* obj : taken) {
        pool.ReleaseObject("outsideGear", *obj);
    }
    // Releases join at the back, so the queue ends in the order of release and now holds three
    // objects, the extra copy included.
    EXPECT_EQ(Idle(pool, "outsideGear"), taken);
    for (GameObject* obj : taken) {
        EXPECT_FALSE(obj->activeSelf());
    }
    EXPECT_EQ(pool.GetPoolObject("outsideGear", Vec3{}, Quat::Identity(), false, 0), taken[0]);
}

// With returnObject set, the caller's returnTime decides. Without it, a pool time above 0 leads to
// a wait of one second, whatever that time is: a pool time of 5 still gives 1. With neither, the
// object stays taken.
struct ReturnCase {
    const char* name;
    float poolReturnTime;
    bool returnObject;
    float returnTime;
    double expectedWait;  // real seconds; 0: never given back
};

class PoolReturnTest : public PoolTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(PoolReturnTest, ComesBackAfterItsWaitOfRealTime) {
    const ReturnCase& c = GetParam();
    cPool& pool = MakePool({Describe("coin", 1, c.poolReturnTime)});
    engine::Time::SetTimeScale(0.5f);  // game time lags, real time decides
    GameObject* obj =
        pool.GetPoolObject("coin", Vec3{}, Quat::Identity(), c.returnObject, c.returnTime);
    ASSERT_NE(obj, nullptr);
    // An object that must never come back is watched for about ten seconds instead.
    double wait = c.expectedWait > 0 ? c.expectedWait : 10;
    // Looks a quarter second before the expected moment and again a quarter after it. For a wait
    // of 2.5 the checks fall at 2.25 and 2.75 seconds, so a return that is too early or too late
    // fails.
    StepSeconds(wait - 0.25);
    EXPECT_TRUE(obj->activeSelf());
    StepSeconds(0.5);
    EXPECT_EQ(obj->activeSelf(), c.expectedWait == 0);
    EXPECT_EQ(Idle(pool, "coin").size(), c.expectedWait == 0 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, PoolReturnTest,
    ::testing::Values(ReturnCase{"PoolReturnTimeWaitsOneSecond", 5, false, 0, 1},
                      ReturnCase{"ReturnObjectWaitsItsTime", 0, true, 2.5f, 2.5},
                      ReturnCase{"ReturnObjectOverridesThePool", 5, true, 2.5f, 2.5},
                      ReturnCase{"NeitherKeepsItTaken", 0, false, 2.5f, 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PoolTest, ReleasingEarlyCancelsTheAutomaticReturn) {
    cPool& pool = MakePool({Describe("coin", 1)});
    // This return would be due at 2.5 seconds. The object is released at 1 and taken again at
    // once, and the test runs on to 4, well past that moment.
    GameObject* obj = pool.GetPoolObject("coin", Vec3{}, Quat::Identity(), true, 2.5f);
    StepSeconds(1);
    pool.ReleaseObject("coin", *obj);
    ASSERT_EQ(pool.GetPoolObject("coin", Vec3{}, Quat::Identity(), false, 0), obj);
    StepSeconds(3);
    EXPECT_TRUE(obj->activeSelf());  // the first taking's return must not take it back
    EXPECT_TRUE(Idle(pool, "coin").empty());
}

TEST_F(PoolTest, ReleasingAnIdleObjectAgainQueuesItOnce) {
    cPool& pool = MakePool({Describe("coin", 1)});
    GameObject* obj = pool.GetPoolObject("coin", Vec3{}, Quat::Identity(), false, 0);
    pool.ReleaseObject("coin", *obj);
    // The second release must only warn. A second entry in the queue would hand the same object to
    // two takers.
    pool.ReleaseObject("coin", *obj);
    EXPECT_EQ(Idle(pool, "coin"), std::vector<GameObject*>{obj});
    EXPECT_TRUE(WasLogged(engine::LogLevel::Warning));
}

TEST_F(PoolTest, UnknownTagWarnsAndGivesNone) {
    cPool& pool = MakePool({Describe("coin", 1)});
    // Tags are case-sensitive, so Coin does not find the pool named coin.
    EXPECT_EQ(pool.GetPoolObject("Coin", Vec3{}, Quat::Identity(), false, 0), nullptr);
    // Exactly one line also means that building the pool logged nothing.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(logged[0].text, "Check out the tag of the object");
}

TEST_F(PoolTest, ADuplicateTagIsAnErrorAndTheFirstDescriptionWins) {
    cPool& pool = MakePool({Describe("coin", 2), Describe("coin", 5)});
    EXPECT_TRUE(WasLogged(engine::LogLevel::Error));
    EXPECT_EQ(Idle(pool, "coin").size(), 2u);
    // The holder has 2 children and not 7: the second description creates no copies either.
    EXPECT_EQ(world.activeScene().Find("coin")->childCount(), 2u);
}

TEST_F(PoolTest, DescriptionsComeFromTemplateValues) {
    const engine::Template* host = engine::TemplateLibrary::Get("PoolHost");
    ASSERT_NE(host, nullptr);
    // Instantiating the template runs the creation step with the values already set, which is why
    // the pool can be reached through cPool::instance and its queues are full below.
    ASSERT_NE(engine::Instantiate(*host), nullptr);
    cPool* pool = cPool::instance.Get();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->pools.size(), 2u);
    EXPECT_EQ(pool->pools[1].tag, "incomeSprite");
    EXPECT_EQ(pool->pools[1].templateObject.asset, engine::TemplateLibrary::Get("Coin"));
    EXPECT_EQ(pool->pools[1].size, 1);
    EXPECT_FLOAT_EQ(pool->pools[1].returnTime, 0.5f);
    EXPECT_EQ(Idle(*pool, "outsideGear").size(), 3u);
}

}  // namespace CoreTests
