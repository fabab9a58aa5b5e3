/*
 * Checks that a save belongs to one store at a time. While the first is open, a second on the same
 * path reports it in use, works from memory and leaves the file alone; once the first closes, the
 * next one opens the save normally. SavedInt reads through a connection of its own, so the
 * expectations see the file and not a store's memory.
 */
#include <sqlite3.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/sqlite_prefs_store.h"
#include "test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives -1 when the key has no row. The tests store only positive numbers, so -1 means absent.
int64_t SavedInt(const fs::path& path, const char* key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
    // SQLITE_STATIC makes sqlite use the caller's key without copying it, so the key has to stay
    // alive until the statement is finalized.
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// Two windows, or a window and the simulator, on one save would interleave two games.
TEST(SqlitePrefsLockTest, ASecondStoreOnOneSaveRefusesNamingItAndWritesNothing) {
    test::TempDir dir;
    const fs::path path = dir / "save.sqlite3";
    SqlitePrefsStore first(path);
    first.SetInt("money", 1);
    first.Flush();
    {
        test::LogCapture log;
        SqlitePrefsStore second(path);
        EXPECT_FALSE(second.IsPersistent());
        EXPECT_TRUE(second.IsInUse());
        ASSERT_EQ(log.Lines().size(), 1u) << log.All();
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(path.string()), std::string::npos) << log.All();
        EXPECT_NE(log.Lines()[0].text.find("in use"), std::string::npos) << log.All();
        EXPECT_EQ(second.GetInt("money", 0), 0) << "it read nothing of the other game";
        second.SetInt("money", 2);
        second.SetInt("other", 2);
        second.Flush();
    }
    // The second store is closed by now, so a write made by its closing would show up here too.
    first.Flush();
    EXPECT_EQ(SavedInt(path, "money"), 1);
    EXPECT_EQ(SavedInt(path, "other"), -1);
    first.SetInt("money", 3);  // the first store goes on saving
    first.Flush();
    EXPECT_EQ(SavedInt(path, "money"), 3);
}

// The check for another user has to come before the one for damage: moving the file aside would
// take it away from the first store, which still has it open.
TEST(SqlitePrefsLockTest, ADamagedSaveInUseIsNotMovedAside) {
    test::TempDir dir;
    const fs::path path = dir / "save.sqlite3";
    SqlitePrefsStore first(path);
    first.Flush();
    test::WriteFile(dir / "other.sqlite3", "not a database, long enough to be read as a header");
    fs::copy_file(dir / "other.sqlite3", path, fs::copy_options::overwrite_existing);
    test::LogCapture log;
    SqlitePrefsStore second(path);
    EXPECT_TRUE(second.IsInUse());
    EXPECT_FALSE(fs::exists(dir / "save.sqlite3.corrupt-1"));
}

TEST(SqlitePrefsLockTest, OnceTheFirstStoreIsClosedTheNextOneOpensTheSave) {
    test::TempDir dir;
    const fs::path path = dir / "save.sqlite3";
    {
        SqlitePrefsStore first(path);
        first.SetInt("money", 4);
    }
    SqlitePrefsStore next(path);
    EXPECT_TRUE(next.IsPersistent());
    EXPECT_FALSE(next.IsInUse());
    EXPECT_EQ(next.GetInt("money", 0), 4);
}

}  // namespace
}  // namespace platform
