/*
 * Checks how the store keeps values in its sqlite file: what survives reopening, when writes land,
 * what happens while the file is locked, and what becomes of files it cannot use. Set calls change
 * memory at once, Commit queues a frame, and Flush or closing brings the changes to the file. Peek
 * watches from a second connection and can also hold the lock that makes saving fail. Damaged
 * files are built first, then opened under a LogCapture, so the log line and the files on disk can
 * be compared.
 */
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sqlite_prefs_store.h"
#include "test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::PrefValue;

// A second connection to the file, as another process would see it.
class Peek {
public:
    explicit Peek(const fs::path& path) { sqlite3_open(path.c_str(), &db_); }
    ~Peek() { sqlite3_close(db_); }

    // Gives -1 when there is no row or the statement cannot be prepared, for instance because the
    // table is missing. A count of 0 therefore also proves that the prefs table exists.
    int64_t Number(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        int64_t value =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }
    int64_t Rows() const { return Number("SELECT count(*) FROM prefs"); }
    // This number changes when another connection has committed to the file. It can only be
    // compared with earlier readings of the same connection, so a test must keep one Peek for
    // both.
    int64_t DataVersion() const { return Number("PRAGMA data_version"); }
    bool Execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == 0; }

private:
    sqlite3* db_ = nullptr;
};

// Equal in kind and, for floats, in every bit (so NaN and -0 count).
bool SameEntries(const std::vector<engine::PrefEntry>& a, const std::vector<engine::PrefEntry>& b) {
    auto same = [](const engine::PrefEntry& x, const engine::PrefEntry& y) {
        const float* fx = std::get_if<float>(&x.value);
        const float* fy = std::get_if<float>(&y.value);
        // Plain == would call NaN unequal to itself and -0 equal to 0, so two floats are compared
        // by their bits. A float beside another kind falls through to the variant comparison,
        // which is false for different kinds.
        if (fx && fy) {
            return x.key == y.key && std::bit_cast<uint32_t>(*fx) == std::bit_cast<uint32_t>(*fy);
        }
        return x.key == y.key && x.value == y.value;
    };
    // With both ends given, lists of different length are unequal. Entries are compared by
    // position, so both stores must list their keys in the same order.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path path = dir / "save.sqlite3";
};

TEST_F(SqlitePrefsStoreTest, EveryValueSurvivesReopening) {
    // These are values that a careless conversion would change: the int limits, a denormal, -0,
    // infinity and NaN, and text with no characters, multi-byte characters or an embedded nul. The
    // nul text passes its length 3, as it would otherwise end after the a. The last key would
    // break a statement built by pasting keys into SQL.
    const std::vector<std::pair<std::string, PrefValue>> values = {
        {"int.max", std::numeric_limits<int>::max()},
        {"int.min", std::numeric_limits<int>::min()},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.tiny", std::numeric_limits<float>::denorm_min()},
        {"float.negativeZero", -0.0f},
        {"float.infinity", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"text.empty", std::string()},
        {"text.unicode", std::string("Zoë 齿轮")},
        {"text.nul", std::string("a\0b", 3)},
        {"", 1},
        {"key with 'quotes'; DROP TABLE prefs", std::string("--")},
    };
    std::vector<engine::PrefEntry> written;
    {
        SqlitePrefsStore store(path);
        ASSERT_TRUE(store.IsPersistent());
        for (const auto& [key, value] : values) {
            test::WritePref(store, key, value);
        }
        store.Flush();
        // Taken from the open store, so the comparison below sets its memory against what a new
        // store reads from the file.
        written = store.Entries();
    }
    SqlitePrefsStore reopened(path);
    // Guards the comparison below, which would also hold for two lists that both lack the same
    // key.
    EXPECT_EQ(written.size(), values.size());
    EXPECT_TRUE(SameEntries(reopened.Entries(), written));
}

TEST_F(SqlitePrefsStoreTest, WritesReachTheFileOnlyOnceHandedOver) {
    SqlitePrefsStore store(path);
    Peek peek(path);
    store.SetInt("money", 5);
    store.SetString("playerName", "Ada");
    // 0 and not -1: opening the store has already made the table, while both values are still only
    // in memory.
    EXPECT_EQ(peek.Rows(), 0);
    store.Flush();
    EXPECT_EQ(peek.Rows(), 2);
    EXPECT_EQ(peek.Number("SELECT value FROM prefs WHERE key = 'money'"), 5);

    store.SetInt("money", 6);
    EXPECT_EQ(peek.Number("SELECT value FROM prefs WHERE key = 'money'"), 5);
    store.Flush();
    EXPECT_EQ(peek.Number("SELECT value FROM prefs WHERE key = 'money'"), 6);
}

TEST_F(SqlitePrefsStoreTest, FlushWithoutChangesLeavesTheFileAlone) {
    SqlitePrefsStore store(path);
    store.SetInt("a", 1);
    store.SetFloat("b", 2.0f);
    store.Flush();
    Peek peek(path);
    // Read after the first flush, so that only later commits can change it.
    int64_t version = peek.DataVersion();
    store.Flush();
    store.SetInt("a", 1);  // the same value again is no change
    store.SetFloat("b", 2.0f);
    store.Flush();
    EXPECT_EQ(peek.DataVersion(), version);
    store.SetInt("a", 2);
    store.Flush();
    EXPECT_NE(peek.DataVersion(), version);
}

// Each store here is a temporary that closes at the end of its statement, so the first has
// released the save before the second opens it.
TEST_F(SqlitePrefsStoreTest, ClosingCommitsWhatIsLeft) {
    { SqlitePrefsStore(path).SetInt("tutorialPhase", 7); }
    EXPECT_EQ(SqlitePrefsStore(path).GetInt("tutorialPhase", 0), 7);
}

TEST_F(SqlitePrefsStoreTest, CreatesMissingFolders) {
    fs::path nested = dir / "a/b/c/save.sqlite3";
    { SqlitePrefsStore(nested).SetInt("k", 1); }
    EXPECT_TRUE(fs::is_regular_file(nested));
    EXPECT_EQ(SqlitePrefsStore(nested).GetInt("k", 0), 1);
}

TEST_F(SqlitePrefsStoreTest, AFailedCommitKeepsItsChangesForTheNextOne) {
    SqlitePrefsStore store(path);
    Peek peek(path);
    test::LogCapture log;
    // An exclusive transaction keeps other connections from writing, so the store's commits fail
    // until the COMMIT below.
    ASSERT_TRUE(peek.Execute("BEGIN EXCLUSIVE"));
    store.SetInt("money", 9);
    store.Flush();
    store.Flush();
    ASSERT_EQ(log.Lines().size(), 1u);  // once, not every frame
    EXPECT_NE(log.Lines()[0].text.find(path.string()), std::string::npos);
    ASSERT_TRUE(peek.Execute("COMMIT"));
    // Nothing was set since the failed flushes, so the 9 can only come from the changes that were
    // kept.
    store.Flush();
    EXPECT_EQ(peek.Number("SELECT value FROM prefs WHERE key = 'money'"), 9);
}

// The file stays locked by another connection for the frames that set `writes` in turn, one
// frame each, or only after them; either way the last value of every key is what lands.
TEST_F(SqlitePrefsStoreTest, FramesLandInOrderAndNoneIsDroppedWhileTheFileIsLocked) {
    // money goes 1, 2, 1 and so ends on a value it had before. Frames applied out of order, or a
    // last write skipped because it equals the first, would leave 2. The six writes touch three
    // keys, hence the three rows expected at the end.
    const std::vector<std::pair<const char*, int>> writes = {
        {"money", 1}, {"wealth", 1}, {"money", 2}, {"place0", 3}, {"money", 1}, {"wealth", 4},
    };
    for (bool isLocked : {false, true}) {
        SCOPED_TRACE(isLocked ? "locked" : "free");
        test::TempDir caseDir;
        fs::path save = caseDir / "save.sqlite3";
        SqlitePrefsStore store(save);
        Peek peek(save);
        test::LogCapture log;
        if (isLocked) {
            ASSERT_TRUE(peek.Execute("BEGIN EXCLUSIVE"));
        }
        for (const auto& [key, value] : writes) {
            store.SetInt(key, value);
            store.Commit();
            EXPECT_EQ(store.GetInt(key, 0), value);  // reads see the write before it lands
        }
        if (isLocked) {
            // This flush runs against the lock, so it has to give up and log instead of waiting
            // for the COMMIT that follows it on the same thread.
            store.Flush();
            EXPECT_NE(log.All().find("saving failed, will retry"), std::string::npos);
            ASSERT_TRUE(peek.Execute("COMMIT"));
        }
        store.Flush();
        EXPECT_EQ(peek.Number("SELECT value FROM prefs WHERE key = 'money'"), 1);
        EXPECT_EQ(peek.Number("SELECT value FROM prefs WHERE key = 'wealth'"), 4);
        EXPECT_EQ(peek.Number("SELECT value FROM prefs WHERE key = 'place0'"), 3);
        EXPECT_EQ(peek.Rows(), 3);
    }
}

TEST_F(SqlitePrefsStoreTest, ClosingOnAFileThatStaysLockedSaysWhatIsLost) {
    // The connection is opened before the store and outlives it, so the lock can still be held
    // while the store closes. The COMMIT therefore comes after the inner block.
    Peek peek(path);
    test::LogCapture log;
    {
        SqlitePrefsStore store(path);
        ASSERT_TRUE(peek.Execute("BEGIN EXCLUSIVE"));
        store.SetInt("money", 9);
        store.SetString("playerName", "Ada");
    }
    ASSERT_TRUE(peek.Execute("COMMIT"));
    // One value each for money and playerName makes the 2; the message counts changed values, not
    // frames.
    EXPECT_NE(log.All().find("2 changed values could not be saved"), std::string::npos)
        << log.All();
}

TEST_F(SqlitePrefsStoreTest, AFolderThatCannotBeMadeLeavesAWorkingMemoryStore) {
    test::WriteFile(dir / "blocker", "a file, not a folder");
    test::LogCapture log;
    // The parent of this path is a regular file, so no folder can be made there, and values are
    // kept in memory only.
    SqlitePrefsStore store(dir / "blocker/save.sqlite3");
    EXPECT_FALSE(store.IsPersistent());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("blocker"), std::string::npos);
    store.SetInt("k", 3);
    store.Flush();
    EXPECT_EQ(store.GetInt("k", 0), 3);
}

// ---- files that are not a usable store ------------------------------------------------------

void MakeDatabase(const fs::path& path, const char* sql) {
    // Goes straight to sqlite, so the file can have tables and rows the store would not write
    // itself. sqlite3_exec runs all statements in the text, separated by semicolons, which the
    // cases with several rows need.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A store of many rows whose table pages are then overwritten.
void MakeDamagedPages(const fs::path& path) {
    {
        SqlitePrefsStore store(path);
        // 400 values of 50 characters are 20000 bytes of text, enough to spread the table over
        // several pages.
        for (int i = 0; i < 400; ++i) {
            store.SetString("key" + std::to_string(i), std::string(50, 'x'));
        }
    }
    std::string bytes = test::ReadFile(path);
    // Changes every 97th byte from offset 8192 up to 4096 bytes before the end. With pages of 4096
    // bytes the first two stay whole, among them the header and the schema, so the file still
    // looks like a database and the damage lies deeper, in the pages behind.
    for (size_t i = size_t{2} * 4096; i < bytes.size() - 4096; i += 97) {
        bytes[i] = '\xA5';
    }
    test::WriteFile(path, bytes);
}

struct DamageCase {
    const char* name;
    void (*make)(const fs::path&);
    const char* what;  // part of the log line
};

// Each case is unusable for a different reason, from a file that is no database at all, through a
// missing or differently built table, to a table of the right layout with broken pages.
const DamageCase kDamage[] = {
    {"not a database", [](const fs::path& p) { test::WriteFile(p, std::string(5000, 'z')); },
     "not a database"},
    {"another program's database",
     [](const fs::path& p) { MakeDatabase(p, "CREATE TABLE scores (name TEXT, points INT)"); },
     "no prefs table"},
    {"prefs table of another layout",
     [](const fs::path& p) { MakeDatabase(p, "CREATE TABLE prefs (key TEXT, value)"); },
     "another layout"},
    {"damaged pages", MakeDamagedPages, ""},
};

TEST_F(SqlitePrefsStoreTest, ADamagedFileIsMovedAsideAndANewStoreStarts) {
    for (const DamageCase& c : kDamage) {
        SCOPED_TRACE(c.name);
        test::TempDir caseDir;
        fs::path save = caseDir / "save.sqlite3";
        c.make(save);
        // Kept before the store opens the file, to show later that the moved copy has the same
        // bytes.
        std::string damaged = test::ReadFile(save);
        test::LogCapture log;
        {
            SqlitePrefsStore store(save);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_TRUE(store.Entries().empty());
            store.SetInt("fresh", 1);
        }
        // A single line has to carry it all: the path, the reason and the new name of the old
        // file.
        ASSERT_EQ(log.Lines().size(), 1u) << log.All();
        const std::string& line = log.Lines()[0].text;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(line.find(save.string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.what), std::string::npos) << line;
        EXPECT_NE(line.find("save.sqlite3.corrupt-1"), std::string::npos) << line;
        EXPECT_EQ(test::ReadFile(caseDir / "save.sqlite3.corrupt-1"), damaged);
        // Opens the save once more to show that the new store was written under the original name
        // and is usable.
        EXPECT_EQ(SqlitePrefsStore(save).GetInt("fresh", 0), 1);
    }
}

// Rows that cannot be read beside sound ones: the sound rows stay, each bad key reads as its
// default, one warning counts them, and the file stays where it is.
TEST_F(SqlitePrefsStoreTest, ARowThatCannotBeReadFallsBackToItsDefault) {
    struct Case {
        const char* name;
        const char* badRows;
    };
    // As the sound rows below show, kind 0 goes with a whole number and kind 2 with text.
    // 4294967296 is 2 to the 32nd, one step past what 32 bits hold, and cutting it down would give
    // 0 instead of the default. The x'..' literals are blobs, which are neither text keys nor text
    // values.
    const Case cases[] = {
        {"text under an int kind", "INSERT INTO prefs VALUES ('money', 0, 'lots')"},
        {"unknown kind", "INSERT INTO prefs VALUES ('money', 7, 1)"},
        {"int beyond 32 bits", "INSERT INTO prefs VALUES ('money', 0, 4294967296)"},
        {"key that is no text", "INSERT INTO prefs VALUES (x'01', 0, 1)"},
        {"two bad rows",
         "INSERT INTO prefs VALUES ('money', 2, x'00ff'); INSERT INTO prefs VALUES ('a', 1, 'b')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir caseDir;
        fs::path save = caseDir / "save.sqlite3";
        // The layout has to be the one the store expects, or the whole file would be moved aside
        // instead of single rows being skipped. The value column has no declared type, so sqlite
        // keeps each value in the type it was inserted with, including the wrong ones.
        MakeDatabase(save, (std::string("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER "
                                        "NOT NULL, value);"
                                        "INSERT INTO prefs VALUES ('gearLevel', 0, 4);"
                                        "INSERT INTO prefs VALUES ('playerName', 2, 'Ann');") +
                            c.badRows)
                               .c_str());
        test::LogCapture log;
        SqlitePrefsStore store(save);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("gearLevel", 1), 4);
        EXPECT_EQ(store.GetString("playerName", "YOU"), "Ann");
        // No row holds -1, so this can only be the default. Where the bad row has a blob key,
        // money has no row at all and reads the same.
        EXPECT_EQ(store.GetInt("money", -1), -1);
        EXPECT_FALSE(store.HasKey("money"));
        ASSERT_EQ(log.Lines().size(), 1u) << log.All();
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find("do not match their kind"), std::string::npos);
        EXPECT_FALSE(fs::exists(caseDir / "save.sqlite3.corrupt-1"));
        store.SetInt("money", 9);  // the bad row is replaced by the next write of its key
        store.Flush();
        EXPECT_EQ(Peek(save).Number("SELECT value FROM prefs WHERE key = 'money'"), 9);
    }
}

TEST_F(SqlitePrefsStoreTest, MovingAsideNeverOverwritesAnEarlierCopy) {
    // Number 1 is taken by a database and number 2 only by a journal. Either is enough to rule a
    // number out, so the first free one is 3.
    test::WriteFile(dir / "save.sqlite3.corrupt-1", "first");
    test::WriteFile(dir / "save.sqlite3.corrupt-2-wal", "journal of the second");
    test::WriteFile(path, "third, also not a database, long enough to be read as a header.....");
    test::LogCapture log;
    SqlitePrefsStore store(path);
    EXPECT_EQ(test::ReadFile(dir / "save.sqlite3.corrupt-1"), "first");
    EXPECT_EQ(test::ReadFile(dir / "save.sqlite3.corrupt-2-wal"), "journal of the second");
    EXPECT_TRUE(fs::exists(dir / "save.sqlite3.corrupt-3"));
    EXPECT_NE(log.All().find("corrupt-3"), std::string::npos) << log.All();
}

TEST_F(SqlitePrefsStoreTest, ADamagedFileTakesItsJournalAlong) {
    MakeDamagedPages(path);
    // sqlite looks for the write-ahead log under the database's name plus -wal. One left behind
    // would sit beside the new store as if it were its own, so it has to move with the damaged
    // file.
    test::WriteFile(path.string() + "-wal", "");
    test::LogCapture log;
    SqlitePrefsStore store(path);
    EXPECT_TRUE(fs::exists(dir / "save.sqlite3.corrupt-1-wal"));
    EXPECT_TRUE(store.Entries().empty());
}

}  // namespace
}  // namespace platform
