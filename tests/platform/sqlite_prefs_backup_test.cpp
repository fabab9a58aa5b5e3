/*
 * Checks the copies that a store makes of its save when it opens, and how it falls back on them.
 * SaveBackups only names the slots; opening a SqlitePrefsStore rotates and fills them, restores
 * from them when the save is damaged, and ReplaceAll fills the import slot. The tests set file
 * ages and contents first, open a store, then read the slots back, often by opening a slot as a
 * store of its own.
 */
#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/save_backups.h"
#include "platform/sqlite_prefs_store.h"
#include "test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kGarbage = "not a database, long enough to be read as a header.........";

// The rotation and the choice of the newest backup go by modification time, so backdating a file
// stands in for waiting.
void SetAge(const fs::path& path, fs::file_time_type::duration age) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

// A save holding `money`, closed.
void MakeSave(const fs::path& path, int money) {
    // No flush is needed, since the store commits what is left when it closes.
    SqlitePrefsStore store(path);
    store.SetInt("money", money);
}

class SqlitePrefsBackupTest : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path path = dir / "save.sqlite3";
    SaveBackups backups{path};
};

TEST_F(SqlitePrefsBackupTest, EachStartCopiesTheSaveAsItWasOpened) {
    MakeSave(path, 5);
    {
        SqlitePrefsStore store(path);
        store.Flush();
        EXPECT_EQ(SqlitePrefsStore(backups.Start()).GetInt("money", 0), 5);
        store.SetInt("money", 6);
    }
    // The save has moved on to 6 while the copy still holds 5, so closing a store does not refresh
    // the copy.
    EXPECT_EQ(SqlitePrefsStore(backups.Start()).GetInt("money", 0), 5);
    EXPECT_EQ(SqlitePrefsStore(path).GetInt("money", 0), 6);
}

// Which copy each slot holds after a start, by the ages the copies had before it.
TEST_F(SqlitePrefsBackupTest, CopiesMoveFromStartToHourToDayAtMostOnceAPeriod) {
    using Age = std::optional<fs::file_time_type::duration>;
    struct Case {
        const char* name;
        Age start, hour, day;
        const char* hourAfter;  // "" for none, "new" for a copy of the save
        const char* dayAfter;
    };
    // The day slot is served first, from the hour slot, and then the hour slot from the start
    // slot; each takes a file when it is empty or its period has passed. With ages 2h, 30min and
    // no day copy, the hour file moves to the day although it is only 30 minutes old, which
    // empties the hour slot for the start file. With 2h, 30min and 2h neither slot is due, so both
    // keep their files.
    const Case cases[] = {
        {"first start", {}, {}, {}, "", ""},
        {"second start fills the hour", 1min, {}, {}, "start", ""},
        {"an empty day takes the hour", 2h, 30min, {}, "start", "hour"},
        {"nothing old enough to move", 2h, 30min, 2h, "hour", "day"},
        {"hour renewed, day filled", 2h, 2h, {}, "start", "hour"},
        {"day too young to renew", 10min, 3h, 2h, "start", "day"},
        {"day renewed", 2h, 2h, 25h, "start", "hour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir caseDir;
        const fs::path save = caseDir / "save.sqlite3";
        const SaveBackups slots(save);
        auto place = [](const fs::path& slot, Age age, const char* mark) {
            if (!age) return;
            // The slots hold plain words and no databases, so the content of a file tells which
            // slot it came from.
            test::WriteFile(slot, mark);
            SetAge(slot, *age);
        };
        place(slots.Start(), c.start, "start");
        place(slots.Hour(), c.hour, "hour");
        place(slots.Day(), c.day, "day");
        SqlitePrefsStore(save).Flush();
        auto held = [](const fs::path& slot) {
            return fs::exists(slot) ? test::ReadFile(slot) : std::string();
        };
        EXPECT_EQ(held(slots.Hour()), c.hourAfter);
        EXPECT_EQ(held(slots.Day()), c.dayAfter);
        // The save did not exist before this start, so its copy opens as a store without entries;
        // a leftover mark would not be a database.
        EXPECT_EQ(SqlitePrefsStore(slots.Start()).Entries().size(), 0u) << "a copy of the save";
    }
}

TEST_F(SqlitePrefsBackupTest, ADamagedSaveIsReplacedByItsNewestSoundBackup) {
    MakeSave(path, 5);
    MakeSave(path, 7);  // this start copied the save with 5, and moved the first copy along
    // The hour slot holds the empty save of the first start and the start slot the one with 5. At
    // 3 and 2 hours old the start copy is the newer, so 5 is the value to come back.
    SetAge(backups.Hour(), 3h);
    SetAge(backups.Start(), 2h);
    test::WriteFile(path, kGarbage);
    test::LogCapture log;
    SqlitePrefsStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("money", 0), 5);
    std::optional<int64_t> loss = store.TakeRestoredLoss();
    ASSERT_TRUE(loss);
    // The restored copy is 2 hours old, which is 7200 seconds; the range leaves room for rounding
    // and a slow run.
    EXPECT_GE(*loss, 7190);
    EXPECT_LE(*loss, 7300);
    EXPECT_FALSE(store.TakeRestoredLoss()) << "told once";
    EXPECT_EQ(test::ReadFile(dir / "save.sqlite3.corrupt-1"), kGarbage)
        << "the broken file is kept";
    ASSERT_EQ(log.Lines().size(), 1u) << log.All();
    EXPECT_NE(log.Lines()[0].text.find("restored its backup"), std::string::npos) << log.All();
    EXPECT_NE(log.Lines()[0].text.find("backup-start"), std::string::npos) << log.All();
}

TEST_F(SqlitePrefsBackupTest, AnUnsoundBackupIsPassedOverForTheNextNewest) {
    const fs::path other = dir / "other.sqlite3";
    MakeSave(other, 4);
    fs::copy_file(other, backups.Hour());
    // Three hours old, this copy ranks behind the start copy written just below, which has to be
    // tried and refused first.
    SetAge(backups.Hour(), 3h);
    test::WriteFile(backups.Start(), kGarbage);  // the newest
    test::WriteFile(path, kGarbage);
    test::LogCapture log;
    SqlitePrefsStore store(path);
    EXPECT_EQ(store.GetInt("money", 0), 4);
    EXPECT_NE(log.All().find("backup-hour"), std::string::npos) << log.All();
}

TEST_F(SqlitePrefsBackupTest, WithoutASoundBackupANewGameStarts) {
    test::WriteFile(backups.Start(), kGarbage);
    test::WriteFile(path, kGarbage);
    test::LogCapture log;
    SqlitePrefsStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(store.Entries().empty());
    // Nothing was restored, so there is no lost time to report.
    EXPECT_FALSE(store.TakeRestoredLoss());
    EXPECT_NE(log.All().find("started an empty store"), std::string::npos) << log.All();
}

// An accepted import: every old value goes, in one transaction, and the old save is kept.
TEST_F(SqlitePrefsBackupTest, ReplacingAllValuesKeepsTheReplacedSave) {
    {
        SqlitePrefsStore store(path);
        store.SetInt("money", 5);
        store.SetInt("old", 1);
        store.Commit();  // still on its way to the file when the replacement comes
        std::string error;
        ASSERT_TRUE(store.ReplaceAll({{"money", 9}, {"playerName", std::string("Ann")}}, error))
            << error;
        EXPECT_FALSE(store.HasKey("old"));
        EXPECT_EQ(store.GetInt("money", 0), 9);
        store.SetInt("later", 2);
    }
    SqlitePrefsStore reopened(path);
    // The three are money, playerName and later; the key old must not come back from the frame
    // queued before the replacement.
    EXPECT_EQ(reopened.Entries().size(), 3u);
    EXPECT_EQ(reopened.GetInt("money", 0), 9);
    EXPECT_EQ(reopened.GetString("playerName", ""), "Ann");
    EXPECT_EQ(reopened.GetInt("later", 0), 2);
    // The import slot also holds the values that were only queued, so they had to land before the
    // old save was copied.
    SqlitePrefsStore replaced(backups.Import());
    EXPECT_EQ(replaced.GetInt("money", 0), 5);
    EXPECT_EQ(replaced.GetInt("old", 0), 1);
}

}  // namespace
}  // namespace platform
