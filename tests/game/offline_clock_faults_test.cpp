#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "game/last_login_time.h"
#include "game/offline_earnings_math.h"
#include "game/score_manager.h"
#include "game_fixture.h"
#include "platform/ad_policy.h"
#include "platform/time_zone.h"

namespace GameTests {
namespace {

using Spindrel::Managers::ScoreManager;

constexpr int64_t kSecond = 1'000'000;  // micros
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kYear = int64_t{365} * 24 * kHour;
constexpr const char* kRoot = "Canvas/OfflineEarningPopUp/Root";
constexpr const char* kGetOnly = "Canvas/OfflineEarningPopUp/Root/Panel/GetOnlyButton";
// Keys that paying for the time away may change (the milestone level follows wealth); every
// other saved key must stay as it was.
const char* const kPayKeys[] = {"money",           "wealth",      "tessalyLevel",
                                "LAST_LOGIN_TIME", "currentTime", "unpaidOfflineMinutes"};

platform::TimeZone Zone(const char* name) {
    std::string error;
    std::optional<platform::TimeZone> zone = platform::TimeZone::Load(name, error);
    EXPECT_TRUE(zone) << error;
    return zone ? *zone : platform::TimeZone::Utc();
}

// The real game after the tutorial, played in Shanghai, best gear level 10 and offline level 1:
// 260 712 for each hour away, held at three hours.
class ClockFaultTest : public GameTest {
protected:
    static constexpr float kHourly = 6.0f * 3600 / 100 * 1207;

    void SetUp() override {
        clock.SetZone(Zone("Asia/Shanghai"));
        prefs.SetInt("tutorialPhase", 7);
        prefs.SetInt("maxGearLevel", 10);
        prefs.SetInt("gearLevel", 4);
        prefs.SetInt("incomeLevel", 3);
        prefs.SetInt("offlineEarningLevel", 1);
        ads.SetPolicy({.initSeconds = 0, .loadSeconds = 0, .watchSeconds = 0.5f});
    }

    static double Money() { return ScoreManager::Instance->money; }

    // Every saved key but those that paying may move.
    std::map<std::string, engine::PrefValue> OtherSaved() const {
        std::map<std::string, engine::PrefValue> saved;
        for (const engine::PrefEntry& entry : prefs.Entries())
            saved[entry.key] = entry.value;
        for (const char* key : kPayKeys)
            saved.erase(key);
        return saved;
    }

    // Takes the plain amount once the pop-up lets the player, and gives what was paid.
    double TakeWhatIsOffered(double before) {
        runner.StepSeconds(2.1);
        if (world.Find(kRoot)->activeInHierarchy()) {
            runner.StepSeconds(2.1);
            EXPECT_TRUE(runner.TapAt(kGetOnly));
        }
        runner.StepSeconds(1);
        return Money() - before;
    }

    static double PayFor(int64_t awayMicros) {
        const int32_t minutes = Spindrel::PayingMinutes(awayMicros);
        return Spindrel::RoundOfflineAmount(Spindrel::OfflineHours(minutes) * kHourly);
    }
};

struct ClockFault {
    const char* name;
    // Done to the clock while the game is in the background.
    std::function<void(platform::SettableClock&)> whileAway;
    int64_t paidAwayMicros;  // the absence that must be paid for
};

class PauseClockFaultTest : public ClockFaultTest,
                            public ::testing::WithParamInterface<ClockFault> {};

TEST_P(PauseClockFaultTest, PaysWithinTheCapsAndChangesNothingElse) {
    StartGame();
    runner.StepSeconds(3);
    const auto savedBefore = OtherSaved();
    const double before = Money();

    runner.Pause();
    GetParam().whileAway(clock);
    runner.Resume();
    const double paid = TakeWhatIsOffered(before);

    EXPECT_GE(paid, 0);
    EXPECT_LE(paid, PayFor(3 * kHour));
    EXPECT_EQ(paid, PayFor(GetParam().paidAwayMicros));
    EXPECT_EQ(OtherSaved(), savedBefore);
    EXPECT_EQ(prefs.GetInt("unpaidOfflineMinutes", 0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PauseClockFaultTest,
    ::testing::Values(
        ClockFault{"ClockMovedBackAnHour", [](auto& c) { c.Advance(-kHour); }, 0},
        ClockFault{"ClockMovedBackTenYears", [](auto& c) { c.Advance(-10 * kYear); }, 0},
        ClockFault{"ClockMovedForwardFiveYears", [](auto& c) { c.Advance(5 * kYear); }, 3 * kHour},
        ClockFault{"ClockMovedForwardAHundredYears", [](auto& c) { c.Advance(100 * kYear); },
                   3 * kHour},
        ClockFault{"ZoneChangedWestWithAnHourAway",
                   [](auto& c) {
                       c.SetZone(Zone("America/Los_Angeles"));
                       c.Advance(kHour);
                   },
                   kHour},
        ClockFault{"ZoneChangedEastWithNoTimeAway",
                   [](auto& c) { c.SetZone(Zone("Pacific/Kiritimati")); }, 0},
        ClockFault{"ZoneChangedAndClockMovedBack",
                   [](auto& c) {
                       c.SetZone(Zone("Europe/London"));
                       c.Advance(-30 * kMinute);
                   },
                   0}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct SavedLeave {
    const char* name;
    int64_t aheadMicros;  // how far the saved leave lies after the start
};

class FutureLeaveTest : public ClockFaultTest, public ::testing::WithParamInterface<SavedLeave> {};

// A leave saved in the future pays nothing at the start, and the next pause saves the real
// time again, so the absence after it is paid as usual.
TEST_P(FutureLeaveTest, PaysNothingAndTheNextAbsenceIsPaidAsUsual) {
    platform::SettableClock ahead(clock.NowUnixMicros() + GetParam().aheadMicros,
                                  Zone("Asia/Shanghai"));
    prefs.SetString("LAST_LOGIN_TIME", Spindrel::EncodeLastLoginTime(Spindrel::LocalNow(ahead)));
    StartGame();
    EXPECT_EQ(TakeWhatIsOffered(0), 0);
    EXPECT_EQ(prefs.GetInt("unpaidOfflineMinutes", 0), 0);

    const auto savedBefore = OtherSaved();
    const double before = Money();
    runner.Pause();
    runner.AdvanceClock(kHour + 10 * kMinute);
    runner.Resume();
    EXPECT_EQ(TakeWhatIsOffered(before), PayFor(kHour + 10 * kMinute));
    EXPECT_EQ(OtherSaved(), savedBefore);
}

INSTANTIATE_TEST_SUITE_P(Leaves, FutureLeaveTest,
                         ::testing::Values(SavedLeave{"AMinuteAhead", kMinute},
                                           SavedLeave{"ADayAhead", 24 * kHour},
                                           SavedLeave{"FiftyYearsAhead", 50 * kYear}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace GameTests
