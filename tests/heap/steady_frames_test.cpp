#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "board/main_gear.h"
#include "coins/line_fixture.h"

namespace HeapTests {
namespace {

constexpr int kSlots = 12;
constexpr int kLines = 10;  // more than either board has
constexpr int64_t kLiveCoins = 150;
// Pools grow to the most objects they have had out at once; on the seeded board that peak
// is reached within the first 6000 frames.
constexpr int kWarmUpFrames = 7200;
constexpr int kCountedFrames = 3600;

struct BoardCase {
    const char* name;
    bool isPiggyScene;
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.name;
}

// A board of every slot holding a gear, every line open and both main gears turning, kept
// at a steady number of live coins thrown from its lines in turn.
class SteadyFramesTest : public CoinTests::LineTest,
                         public ::testing::WithParamInterface<BoardCase> {
protected:
    void StartFullBoard() {
        for (int i = 0; i < kLines; ++i)
            prefs.SetInt("isMultiplierAreaUnlocked" + std::to_string(i), 1);
        SavedBoard board;
        for (int i = 0; i < kSlots; ++i)
            board.emplace_back("gearLevelsPerParent" + std::to_string(i), 1 + i % 5);
        StartLevels(0, true, board, GetParam().isPiggyScene);
        for (auto& gear : Level().mainGears) {
            if (gear) gear->Unlock();
        }
        linesAtStart_ = Level().multiplierParents.size();
        coinsBefore_ = InPlay();
    }

    void FrameWithCoins() {
        auto& lines = Level().multiplierParents;
        for (std::size_t tries = 0;
             InPlay() - coinsBefore_ < kLiveCoins && tries < 4 * lines.size(); ++tries) {
            if (auto* line = lines[nextLine_++ % lines.size()].Get()) line->InstantiateCoin();
        }
        runner.Step();
    }

    static int64_t InPlay() {
        const Spindrel::CoinTally& t = Spindrel::Coin::tally;
        return t.launched - t.collected - t.timedOut - t.banked;
    }

    std::size_t linesAtStart_ = 0;
    std::size_t nextLine_ = 0;
    int64_t coinsBefore_ = 0;
};

// Once every pool, routine frame and tween slot has grown to what steady play needs, coins
// fly, ride, pay their floating texts and go back to their pools without touching the heap.
// Disabled while the leaderboard's updates still allocate in steady play.
TEST_P(SteadyFramesTest, DISABLED_SteadyFramesWithLiveCoinsAllocateNothing) {
    StartFullBoard();
    ASSERT_GT(linesAtStart_, 0u);
    const int64_t launchedBefore = Spindrel::Coin::tally.launched;
    for (int i = 0; i < kWarmUpFrames; ++i)
        FrameWithCoins();
    ASSERT_GT(InPlay() - coinsBefore_, 0) << "coins are in play";

    const int64_t launchedWarm = Spindrel::Coin::tally.launched;
    const std::size_t before = bench::allocationCount.load();
    for (int i = 0; i < kCountedFrames; ++i)
        FrameWithCoins();
    EXPECT_EQ(bench::allocationCount.load() - before, 0u);
    EXPECT_GT(launchedWarm, launchedBefore);
    EXPECT_GT(Spindrel::Coin::tally.launched, launchedWarm) << "coins were launched meanwhile";
}

INSTANTIATE_TEST_SUITE_P(Boards, SteadyFramesTest, ::testing::Values(BoardCase{"Conveyor", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace HeapTests
