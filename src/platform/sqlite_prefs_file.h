#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/pref_table.h"
#include "platform/sqlite_db.h"

namespace platform {

// A value to save under a key that a PrefTable owns.
struct PrefChange {
    const std::string* key = nullptr;
    engine::PrefValue value;
};

// The file behind SqlitePrefsStore: one table, prefs(key TEXT PRIMARY KEY, kind INTEGER,
// value), where kind is the index of the value's type in engine::PrefValue.
class SqlitePrefsFile {
public:
    // Opens or creates the file and loads every saved value into `table`. A file that is
    // damaged, unreadable or not a store of ours is moved aside as <file>.corrupt-<N> and a
    // new one is started. Null when no file can be used: the reason is logged, and `table`
    // keeps what could be read (all of a read-only file).
    static std::unique_ptr<SqlitePrefsFile> Open(const std::filesystem::path& path,
                                                 PrefTable& table);

    // Writes the changes in one transaction, in order (a later change of a key wins); on
    // failure nothing is written.
    bool Write(std::span<const PrefChange> changes, std::string& error);

private:
    explicit SqlitePrefsFile(SqliteDb db) : db_(std::move(db)) {}
    bool PrepareStatements(std::string& error);
    bool Run(sqlite3_stmt* statement, std::string& error);

    SqliteDb db_;
    SqliteStatement begin_, commit_, rollback_, upsert_;
};

}  // namespace platform
