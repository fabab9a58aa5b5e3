/*
 * Runs coroutines on a component and checks on which frame, and in which phase of it, each kind of
 * wait resumes, and what ends a routine early. The tests step a world by sixtieths of a second and
 * read one list of marks, to which both the routines and the component's own callbacks append. The
 * order of that list therefore shows where in the frame a routine went on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/world.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitForEndOfFrame;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;
using engine::World;

class Host : public engine::ComponentOf<Host> {
public:
    std::vector<std::string> marks;
    void Update() override { marks.push_back("update"); }
    void LateUpdate() override { marks.push_back("late"); }
};

// The mark is taken by value so that the coroutine frame owns it; a reference to the caller's
// temporary would dangle after the first wait. The host stays a reference, so it must be alive
// whenever the body resumes.
Routine MarkAfter(Host& host, double seconds, std::string mark) {
    co_await WaitForSeconds{seconds};
    host.marks.push_back(std::move(mark));
}

Routine MarkAfterRealtime(Host& host, double seconds) {
    co_await WaitForSecondsRealtime{seconds};
    host.marks.push_back("real");
}

class RoutineTest : public ::testing::Test {
protected:
    Host& MakeHost() { return *world.activeScene().CreateObject("host")->AddComponent<Host>(); }
    // Returns the number of steps taken, counted from 1, or -1 when the limit passes without the
    // mark. The whole list is searched, so a mark left from earlier is reported at step 1.
    int StepsUntil(Host& host, const std::string& mark, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            world.Step(1.0f / 60);
            for (const auto& m : host.marks) {
                if (m == mark) return i;
            }
        }
        return -1;
    }
    World world;
};

TEST_F(RoutineTest, GameTimeWaitResumesOnTheFrameTheTimeIsReached) {
    Host& host = MakeHost();
    host.StartCoroutine(MarkAfter(host, 1.0, "done"));
    // A sixtieth is not exact in binary, yet sixty of them must count as a full second and not
    // leave the wait for frame 61.
    EXPECT_EQ(StepsUntil(host, "done"), 60);
}

TEST_F(RoutineTest, GameTimeStandsStillAtTimeScaleZeroButRealTimeGoesOn) {
    Host& host = MakeHost();
    host.StartCoroutine(MarkAfter(host, 0.5, "game"));
    host.StartCoroutine(MarkAfterRealtime(host, 0.5));
    engine::Time::SetTimeScale(0);
    // Real time advances by the step passed in, so 0.5 s takes 30 frames even at scale 0.
    EXPECT_EQ(StepsUntil(host, "real", 100), 30);
    for (int i = 0; i < 100; ++i)
        world.Step(1.0f / 60);
    for (const auto& m : host.marks)
        EXPECT_NE(m, "game");
    engine::Time::SetTimeScale(1);
    // The full 30 frames are still needed: the frames at scale 0 added nothing to the game-time
    // wait.
    EXPECT_EQ(StepsUntil(host, "game", 100), 30);
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameResumeInTheirPhases) {
    Host& host = MakeHost();
    world.Step(1.0f / 60);  // Start has run
    host.marks.clear();
    // The lambda captures nothing and gets the host as a parameter. Parameters are kept in the
    // coroutine frame, while captures would sit in the lambda object, which is gone once this
    // statement ends.
    host.StartCoroutine([](Host& h) -> Routine {
        co_await WaitForEndOfFrame{};
        h.marks.push_back("end");
        co_await NextFrame{};
        h.marks.push_back("next");
    }(host));
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    // The first step gives update, late, end; the second resumes the routine after Update and
    // before LateUpdate.
    EXPECT_EQ(host.marks,
              (std::vector<std::string>{"update", "late", "end", "update", "next", "late"}));
}

TEST_F(RoutineTest, RoutineEndsWithItsObjectDeactivatedOrDestroyed) {
    for (bool destroy : {false, true}) {
        Host& host = MakeHost();
        // Due after 6 frames. The object goes after the first, and the 21 frames that follow would
        // be enough for a surviving routine to leave its mark.
        host.StartCoroutine(MarkAfter(host, 0.1, "done"));
        world.Step(1.0f / 60);
        if (destroy) {
            world.Destroy(host.gameObject());
        } else {
            host.gameObject().SetActive(false);
        }
        world.Step(1.0f / 60);
        EXPECT_EQ(world.routines().LiveCount(), 0u) << "destroy=" << destroy;
        for (int i = 0; i < 20; ++i)
            world.Step(1.0f / 60);
        // The host is gone in the destroy case, so its marks can be read only when it was merely
        // deactivated.
        if (!destroy) {
            for (const auto& m : host.marks)
                EXPECT_NE(m, "done");
        }
    }
}

TEST_F(RoutineTest, StoppedWhileWaitingNeverResumes) {
    Host& host = MakeHost();
    auto handle = host.StartCoroutine(MarkAfter(host, 0.05, "done"));
    host.StopCoroutine(handle);
    // The wait would end after 3 frames, so 20 without the mark show that the stop held.
    EXPECT_EQ(StepsUntil(host, "done", 20), -1);
    EXPECT_EQ(world.routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsSafely) {
    Host& host = MakeHost();
    host.StartCoroutine([](Host& h) -> Routine {
        co_await NextFrame{};
        h.gameObject().SetActive(false);
        h.marks.push_back("after");  // still runs: the stop takes effect at the next wait
        co_await NextFrame{};
        h.marks.push_back("never");
    }(host));
    for (int i = 0; i < 5; ++i)
        world.Step(1.0f / 60);
    EXPECT_EQ(world.routines().LiveCount(), 0u);
    EXPECT_EQ(std::count(host.marks.begin(), host.marks.end(), "never"), 0);
    EXPECT_EQ(std::count(host.marks.begin(), host.marks.end(), "after"), 1);
}

TEST_F(RoutineTest, AwaitingAChildRoutineResumesWhenItEnds) {
    Host& host = MakeHost();
    host.StartCoroutine([](Host& h) -> Routine {
        co_await MarkAfter(h, 0.5, "child");
        h.marks.push_back("parent");
    }(host));
    int child = StepsUntil(host, "child");
    EXPECT_EQ(child, 30);
    auto at = std::find(host.marks.begin(), host.marks.end(), "child");
    // Must hold before the next line reads the element after the child's mark.
    ASSERT_NE(at + 1, host.marks.end());
    EXPECT_EQ(*(at + 1), "parent");  // in the same pass, before the late updates
    EXPECT_EQ(world.routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, AReusedWaitObjectWaitsEveryTime) {
    Host& host = MakeHost();
    host.StartCoroutine([](Host& h) -> Routine {
        WaitForSeconds wait{0.25};
        for (int i = 0; i < 3; ++i) {
            co_await wait;
            h.marks.push_back("tick");
        }
    }(host));
    EXPECT_EQ(StepsUntil(host, "tick"), 15);
    // Each wait of 0.25 s takes 15 frames, so ticks fall on frames 15, 30 and 45, the last one
    // stepped here. A wait object that kept its spent time would make them bunch together.
    for (int i = 0; i < 30; ++i)
        world.Step(1.0f / 60);
    EXPECT_EQ(std::count(host.marks.begin(), host.marks.end(), "tick"), 3);
}

}  // namespace
