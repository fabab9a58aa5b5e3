/*
 * Checks how the moment a player leaves is stored under LAST_LOGIN_TIME and how a later resume or
 * start turns it into time away. The fixture sets zone, prefs and adverts, then each test starts
 * the game and moves the shared clock through the runner. Pause and quit are checked on the stored
 * text, resume and start on DateMaster's difference, which counts microseconds.
 */
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "game/date_master.h"
#include "game/last_login_time.h"
#include "game/offline_earning_pop_up.h"
#include "game_fixture.h"
#include "platform/ad_policy.h"
#include "platform/time_zone.h"

namespace GameTests {
namespace {

using Spindrel::DateMaster;
using Spindrel::OfflineEarningPopUp;

constexpr int64_t kMicros = 1'000'000;
constexpr int64_t kHour = 3600 * kMicros;
constexpr int64_t k2024Utc = 1'704'067'200 * kMicros;  // 2024-01-01 00:00:00 UTC
constexpr const char* k2024Text = "-8584975396854775808";

// The real game after the tutorial, played in Shanghai (UTC+8), adverts ready at once.
class LeaveTimeTest : public GameTest {
protected:
    void SetUp() override {
        std::string error;
        std::optional<platform::TimeZone> zone = platform::TimeZone::Load("Asia/Shanghai", error);
        ASSERT_TRUE(zone) << error;
        clock.SetZone(*zone);
        // Prefs must be in place before StartGame, so the fixture leaves that call to each test,
        // which may add its own first.
        prefs.SetInt("tutorialPhase", 7);
        ads.SetPolicy({.initSeconds = 0, .loadSeconds = 0});
    }

    std::string Saved() const { return prefs.GetString("LAST_LOGIN_TIME", ""); }
};

TEST_F(LeaveTimeTest, APauseSavesTheInstantAsLocalKindTicksThatReadBackWhole) {
    StartGame();
    runner.SetClockMicros(k2024Utc);
    runner.Pause();
    ASSERT_EQ(Saved(), k2024Text) << "the instant in UTC ticks, whatever the zone";

    std::optional<Spindrel::LocalDateTime> read = Spindrel::DecodeLastLoginTime(Saved(), clock);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->unixMicros, k2024Utc);
    EXPECT_EQ(read->utcOffsetSeconds, 8 * 3600);

    // The odd 7 microseconds show that the trip through the stored text rounds nothing:
    // 10,800,000,007 has to come back whole.
    runner.AdvanceClock(3 * kHour + 7);
    runner.Resume();
    const DateMaster& dates = *DateMaster::Instance;
    EXPECT_EQ(dates.difference, 3 * kHour + 7);
    EXPECT_EQ(dates.currentDate.unixMicros, k2024Utc + 3 * kHour + 7);
    EXPECT_EQ(dates.currentDate.utcOffsetSeconds, 8 * 3600);
}

TEST_F(LeaveTimeTest, QuittingSavesTheMomentToo) {
    StartGame();
    runner.SetClockMicros(k2024Utc);
    runner.Quit();
    EXPECT_EQ(Saved(), k2024Text);
}

TEST_F(LeaveTimeTest, AStartOffersTheTimeSinceTheSavedLeave) {
    // Encoded at the clock's present instant; the clock then moves on before the start, so the
    // leave is already 5 hours old when the game reads it.
    prefs.SetString("LAST_LOGIN_TIME", Spindrel::EncodeLastLoginTime(Spindrel::LocalNow(clock)));
    runner.AdvanceClock(5 * kHour);
    StartGame();
    runner.StepSeconds(2.1);  // the opening's first check comes before the level is built
    const engine::GameObject* claim =
        world.Find("Canvas/OfflineEarningPopUp/Root/Panel/TripleClaimButton");
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->activeInHierarchy());
    EXPECT_GE(DateMaster::Instance->difference, 5 * kHour);
    EXPECT_GT(claim->GetComponent<OfflineEarningPopUp>()->intAmount, 100);
}

}  // namespace
}  // namespace GameTests
