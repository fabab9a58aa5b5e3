#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/sqlite_prefs_store.h"
#include "test_support.h"

namespace platform {
namespace {

constexpr int kKeysPerFrame = 20;

std::string Numbered(const char* prefix, int number) {
    std::string text = prefix;
    return text.append(std::to_string(number));
}

// Saves frame after frame, each one setting every key to the frame number, and reports a
// frame through the pipe once it has been handed over. Runs until it is killed.
[[noreturn]] void SaveFramesForever(const std::filesystem::path& path, int reportFd) {
    SqlitePrefsStore store(path);
    int frame = store.GetInt("frame", 0);
    for (;;) {
        ++frame;
        for (int k = 0; k < kKeysPerFrame; ++k) {
            store.SetInt(Numbered("k", k), frame);
        }
        store.SetString("text", Numbered("frame ", frame));
        store.SetFloat("half", static_cast<float>(frame) * 0.5f);
        store.SetInt("frame", frame);
        store.Commit();
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(1);
    }
}

int LastReported(int readFd, int fallback) {
    int frame = 0;
    int last = fallback;
    while (read(readFd, &frame, sizeof frame) == sizeof frame) {
        last = frame;
    }
    return last;
}

// Frame 0 is the file before the first commit: no key at all.
void ExpectWholeFrame(const SqlitePrefsStore& store, int frame) {
    if (frame == 0) {
        EXPECT_TRUE(store.Entries().empty());
        return;
    }
    for (int k = 0; k < kKeysPerFrame; ++k) {
        ASSERT_EQ(store.GetInt(Numbered("k", k), -1), frame) << "key k" << k;
    }
    EXPECT_EQ(store.GetString("text", ""), Numbered("frame ", frame));
    EXPECT_EQ(store.GetFloat("half", 0.0f), static_cast<float>(frame) * 0.5f);
}

TEST(SqliteCrashTest, AKilledWriterLosesOnlyQueuedFramesAndLeavesNoPartialOne) {
    test::TempDir dir;
    const std::filesystem::path path = dir / "save.sqlite3";
    std::mt19937 random(20250101);
    std::uniform_int_distribution<int> killAfterMicros(0, 40000);
    constexpr int kRounds = 8;
    int stored = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(Numbered("round ", round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveFramesForever(path, fds[1]);
        }
        close(fds[1]);
        // However slow the machine, the last round lets the writer finish a frame first.
        int firstReport = stored;
        if (round == kRounds - 1) {
            ASSERT_EQ(read(fds[0], &firstReport, sizeof firstReport), sizeof firstReport);
        }
        usleep(static_cast<useconds_t>(killAfterMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int reported = LastReported(fds[0], firstReport);
        close(fds[0]);

        SqlitePrefsStore store(path);
        int frame = store.GetInt("frame", 0);
        // Only the frames still queued for the writer are lost; at most one frame more than
        // reported can have landed, the one whose report was cut off.
        EXPECT_GE(frame, reported - SqlitePrefsWriter::kMaxQueuedFrames);
        EXPECT_LE(frame, reported + 1);
        ExpectWholeFrame(store, frame);
        stored = frame;
    }
}

}  // namespace
}  // namespace platform
