#include <sqlite3.h>

#include <string>

#include <gtest/gtest.h>

#include "../platform/test_support.h"
#include "platform/sqlite_prefs_store.h"
#include "sim/sim_services.h"

namespace {

int64_t SavedRows(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &statement, nullptr);
    int64_t rows = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// A window holds the save; the simulator started on it refuses before anything is written.
TEST(SimServicesTest, ASaveInUseIsRefusedNamingIt) {
    platform::test::TempDir dir;
    const std::string save = (dir / "save.sqlite3").string();
    platform::SqlitePrefsStore window(save);
    window.SetInt("money", 8);
    window.Flush();
    sim::Options options;
    options.saveFile = save;
    options.language = "en";  // would be saved at once into a save that opened
    std::string error;
    platform::test::LogCapture log;
    EXPECT_EQ(sim::MakeServices(options, nullptr, error), nullptr);
    EXPECT_EQ(error, "--save '" + save + "' is in use by another game window or simulator");
    EXPECT_EQ(SavedRows(save), 1);
}

}  // namespace
