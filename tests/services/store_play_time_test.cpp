/*
 * Runs the game and checks the "play_transaction" report, sent whenever the saved play time
 * reaches another full two minutes. The fixture notes when the scene began, and waits and report
 * times are measured from there. Saving a "currentTime" before the start brings the first report
 * closer, so most tests need only about five seconds of play.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game/game_fixture.h"
#include "game/score_manager.h"

namespace {

// One "play_transaction" report: when it came (seconds of play) and its parameters.
struct Report {
    double at = 0;
    int32_t level = 0;
    // In the order sent, so that a test can check the positions by which the other fields are
    // read.
    std::vector<std::string> keys;
    int32_t minute = 0;
    double earn = 0;
    double spend = 0;
    double money = 0;
};

class PlayTimeTest : public GameTests::GameTest {
protected:
    // Starts the game and notes when its scene began.
    void Start() {
        StartGame();
        // Two frames have already gone by in the scene when StartGame returns, so they are taken
        // off again.
        sceneStart = world.time().time - 2 * runner.frameTime();
    }

    // Steps until `seconds` of play have gone by since the scene began.
    void PlayUntil(double seconds) { runner.StepSeconds(sceneStart + seconds - world.time().time); }

    std::vector<Report> Reports() const {
        std::vector<Report> reports;
        for (const platform::AnalyticsRecord& record : analytics.Records()) {
            if (record.type != "play_transaction") continue;
            Report report;
            report.at = record.t - sceneStart;
            report.level = record.level;
            for (const auto& [key, value] : record.params)
                report.keys.push_back(key);
            // Values are read by position: minute, earned, spent, money held. A missing one or
            // another number kind throws and fails the test.
            report.minute = std::get<int32_t>(record.params.at(0).second);
            report.earn = std::get<double>(record.params.at(1).second);
            report.spend = std::get<double>(record.params.at(2).second);
            report.money = std::get<double>(record.params.at(3).second);
            reports.push_back(report);
        }
        return reports;
    }

    double sceneStart = 0;
};

TEST_F(PlayTimeTest, ReportsAtEveryFullTwoMinutesOfPlay) {
    Start();
    PlayUntil(119);
    EXPECT_TRUE(Reports().empty());
    // The play time is saved in steps of 5 s, so at 119 s the last saved value is 115.
    EXPECT_EQ(prefs.GetInt("currentTime", -1), 115);
    // Targets count from the start of the scene, not from the last call, so this plays about 1.1 s
    // more.
    PlayUntil(120.1);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NEAR(Reports()[0].at, 120, 0.05);
    EXPECT_EQ(Reports()[0].minute, 2);
    EXPECT_EQ(Reports()[0].keys,
              (std::vector<std::string>{"minute", "total_earn", "total_spend", "current_money"}));
    PlayUntil(240.1);
    ASSERT_EQ(Reports().size(), 2u);
    EXPECT_NEAR(Reports()[1].at, 240, 0.05);
    EXPECT_EQ(Reports()[1].minute, 4);
}

TEST_F(PlayTimeTest, ASavedTimeCarriesOnWhereTheLastRunStopped) {
    prefs.SetInt("currentTime", 115);
    Start();
    // With 115 s saved, the 120 s mark lies 5 s into this run: nothing at 4.9 s, one report at 5.1
    // s, with minute 120 / 60 = 2.
    PlayUntil(4.9);
    EXPECT_TRUE(Reports().empty());
    PlayUntil(5.1);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].minute, 2);
    EXPECT_EQ(prefs.GetInt("currentTime", -1), 120);
}

TEST_F(PlayTimeTest, TheWalletAddsUpToWhatWasEarned) {
    prefs.SetInt("currentTime", 115);
    prefs.SetString("money", "300");
    prefs.SetString("wealth", "1000");
    prefs.SetInt("tessalyLevel", 4);
    Start();
    PlayUntil(5.1);
    ASSERT_EQ(Reports().size(), 1u);
    const Report report = Reports().at(0);
    const Spindrel::Managers::ScoreManager& score = *Spindrel::Managers::ScoreManager::Instance;
    EXPECT_EQ(report.level, score.tessalyLevel);
    EXPECT_EQ(report.earn, score.wealth);
    EXPECT_EQ(report.money, score.money);
    EXPECT_GE(report.earn, 1000);
    // On the saved figures alone, 1000 earned and 300 held leave 700 spent, and 700 + 300 gives
    // 1000 again. Money earned during the run must keep this balance.
    EXPECT_EQ(report.spend + report.money, report.earn);
}

TEST_F(PlayTimeTest, ADamagedSavedTimeStartsFromNothing) {
    prefs.SetInt("currentTime", -40);
    Start();
    PlayUntil(5.1);
    // The negative time counts as zero, so one 5 s step gives 5; carrying on from -40 would give
    // -35.
    EXPECT_EQ(prefs.GetInt("currentTime", -1), 5);
}

}  // namespace
