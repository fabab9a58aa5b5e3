/*
 * Kills a running simulator at random moments, again and again on one save file, and checks that
 * the save left behind is sound and recent. Each run forks a child in which the bot plays and
 * every frame is reported through a pipe. The parent waits for the first report, sleeps for a
 * random time, kills the child and reads the remaining reports. It then compares the save's frame
 * number and money with them, and the gears on the saved board with the saved counts.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/money_text.h"
#include "config/saved_keys.h"
#include "engine/log.h"
#include "platform/sqlite_prefs_store.h"
#include "sim/bot.h"
#include "sim/fast_mode.h"
#include "sim/options.h"
#include "host/run.h"
#include "host/script.h"
#include "host/host_services.h"
#include "sim/service_settings.h"

namespace {

namespace Keys = Spindrel::SavedKeys;

// A key of this test only: the frame whose changes it joins.
constexpr const char* kFrameKey = "killTestFrame";
// Each run carries on from the save the last one left, so the board fills up over the runs.
constexpr int kRuns = 50;

// Sent through the pipe as raw bytes between a process and its fork, so it must stay a plain
// struct without strings or pointers.
struct FrameReport {
    int frame = 0;
    double money = 0;  // as saved in that frame
};

// Numbers each frame into the save and, once the frame is handed to the writer, reports it
// with the money it saved through the pipe.
class FrameReporter : public host::RunObserver {
public:
    FrameReporter(engine::PrefsStore& prefs, int fd) : prefs_(prefs), fd_(fd) {
        // Carries on from the saved number, so frame numbers keep rising from run to run.
        frame_ = prefs.GetInt(kFrameKey, 0);
    }
    // Set before the frame runs, so the number is saved together with that frame's changes and
    // later tells which frame the save holds.
    void BeforeFrame(host::RunContext&) override { prefs_.SetInt(kFrameKey, ++frame_); }
    void AfterFrame(host::RunContext&) override {
        const std::optional<double> money =
            Spindrel::ParseMoneyText(prefs_.GetString(std::string(Keys::kMoney), "0"));
        // Money that cannot be read goes out as -1. The test compares it with an optional, so
        // money unreadable on both sides still counts as a mismatch.
        const FrameReport report{frame_, money.value_or(-1)};
        if (write(fd_, &report, sizeof report) != sizeof report) _exit(1);
    }

private:
    engine::PrefsStore& prefs_;
    int fd_;
    int frame_ = 0;
};

// The simulator's bot on the save for a day of game time, or until it is killed.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& save, uint64_t seed, int fd) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    std::string error;
    std::optional<sim::Options> options =
        sim::ParseOptions({"--save", save.string(), "--bot", "--fast", "--seconds", "86400",
                           "--seed", std::to_string(seed)},
                          error);
    // The forked child leaves with _exit so that it neither runs the parent's exit handlers nor
    // flushes its copied output buffers, and never returns into the test.
    if (!options) _exit(2);
    std::unique_ptr<host::RunServices> services =
        host::MakeServices(sim::ServiceSettingsOf(*options), nullptr, error);
    if (!services) _exit(2);
    const host::Script script;
    host::Run run({options->seed, options->fps, *options->seconds}, *services, script);
    sim::Bot bot(options->fps / 4);
    sim::FastMode fastMode;
    FrameReporter reporter(*services->prefs, fd);
    run.AddObserver(bot);
    run.AddObserver(fastMode);
    run.AddObserver(reporter);
    (void)run.Play();
    // Reached only if the day of play ends before the kill; the parent then sees a normal exit and
    // fails the run.
    _exit(0);
}

std::string IntegrityCheck(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Without the create flag a missing save is an error instead of a new empty database that
    // would pass the check. Write access lets SQLite recover from a journal the killed process
    // left.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // Copied into the string here, because finalizing the statement frees the text.
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    // Also needed after a failed open, which usually still gives a handle; closing a null one does
    // nothing.
    sqlite3_close(db);
    return result;
}

// Gears per level as the saved board holds them, and as the saved counts say; gives the number
// of gears on the saved board.
int ExpectBoardAndCountsAgree(const engine::PrefsStore& store) {
    std::map<int, int> onBoard;
    std::map<int, int> counted;
    for (const engine::PrefEntry& entry : store.Entries()) {
        const int* value = std::get_if<int>(&entry.value);
        if (!value) continue;
        const std::string& key = entry.key;
        // Matches a key made of the prefix and then a digit, so a longer key name that merely
        // begins with the same prefix is not taken for it.
        auto isOf = [&key](std::string_view prefix) {
            return key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 &&
                   std::isdigit(static_cast<unsigned char>(key[prefix.size()]));
        };
        if (isOf(Keys::kGearsPerLevelCount)) {
            // Counts are numbered from 0 and gear levels from 1, so the count with number 0
            // belongs to level 1. Zero counts are left out, because the board map has no entry for
            // a level without gears.
            if (*value != 0)
                counted[std::stoi(key.substr(Keys::kGearsPerLevelCount.size())) + 1] = *value;
        } else if ((isOf(Keys::kGearLevelsPerParent) || isOf(Keys::kGearLevelsPerPlace) ||
                    isOf(Keys::kGearLevelsPerPlaceLv2)) &&
                   *value > 0) {
            // The value saved for a place is the level of the gear on it; zero or less adds no
            // gear.
            ++onBoard[*value];
        }
    }
    EXPECT_EQ(onBoard, counted) << "gears per level on the saved board, then as counted";
    int gears = 0;
    for (const auto& [level, count] : onBoard)
        gears += count;
    return gears;
}

TEST(KillSafetyTest, ASimulatorKilledAtAnyMomentLeavesASoundRecentSave) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("spindrel-kill-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path save = dir / "save.sqlite3";
    // The fixed seed gives the same waits each time, though the frame a kill lands in still
    // depends on how fast the child runs.
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> killAfterMicros(0, 300'000);
    int played = 0;
    int gears = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PlayUntilKilled(save, static_cast<uint64_t>(run) + 1, fds[1]);
        }
        // The parent must give up its own copy of the write end, or the read loop below would wait
        // forever instead of meeting the end of the pipe once the child is dead.
        close(fds[1]);
        std::vector<FrameReport> reports(1);
        // The game scene is up and has saved a frame before the kill can come.
        ASSERT_EQ(read(fds[0], reports.data(), sizeof(FrameReport)), sizeof(FrameReport));
        usleep(static_cast<useconds_t>(killAfterMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before the kill";
        // Reports written before the kill are still held in the pipe; the loop ends when a read no
        // longer gives a whole one.
        for (FrameReport report; read(fds[0], &report, sizeof report) == sizeof report;) {
            reports.push_back(report);
        }
        close(fds[0]);

        ASSERT_EQ(IntegrityCheck(save), "ok");
        platform::SqlitePrefsStore store(save);
        ASSERT_TRUE(store.IsPersistent());
        const int frame = store.GetInt(kFrameKey, 0);
        const int reported = reports.back().frame;
        // Only the frames still queued for the writer are lost; at most one frame more than
        // reported can have landed, the one whose report was cut off.
        EXPECT_GE(frame, reported - platform::SqlitePrefsWriter::kMaxQueuedFrames);
        EXPECT_LE(frame, reported + 1);
        for (const FrameReport& report : reports) {
            // Only a report of the very frame in the save can be compared. If the save holds the
            // frame whose report was cut off, none matches and the money is not checked in this
            // run.
            if (report.frame != frame) continue;
            const std::optional<double> money =
                Spindrel::ParseMoneyText(store.GetString(std::string(Keys::kMoney), "0"));
            EXPECT_EQ(money, report.money) << "the money of frame " << frame;
        }
        gears = ExpectBoardAndCountsAgree(store);
        played += static_cast<int>(reports.size());
    }
    // Every run adds at least its first report, so a total above the number of runs needs some run
    // to have gone on past that.
    EXPECT_GT(played, kRuns) << "the runs were killed before they played";
    // The count comes from the last run's save, which holds the play of all runs together.
    EXPECT_GT(gears, 1) << "the bot never filled the board";
    std::filesystem::remove_all(dir);
}

}  // namespace
