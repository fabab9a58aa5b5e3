#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/file_lock.h"
#include "platform/pref_table.h"
#include "platform/save_backups.h"
#include "platform/sqlite_db.h"

namespace platform {

// A value to save under a key that a PrefTable owns.
struct PrefChange {
    const std::string* key = nullptr;
    engine::PrefValue value;
};

// What opening a store came to, beyond the log.
struct PrefsOpenReport {
    bool isInUse = false;  // another store, in this process or another, has the file
    // Seconds between the restored backup and now, when the file was damaged and its newest
    // sound backup brought back.
    std::optional<int64_t> restoredLoss;
};

// The file behind SqlitePrefsStore: one table, prefs(key TEXT PRIMARY KEY, kind INTEGER,
// value), where kind is the index of the value's type in engine::PrefValue.
class SqlitePrefsFile {
public:
    // Locks the file (<file>.lock), opens or creates it and loads every saved value into
    // `table`; a row whose value does not match its kind is left out, with one warning. A
    // file that is damaged, unreadable or not a store of ours is moved aside as
    // <file>.corrupt-<N> and its newest sound backup restored, or, without one, a new store
    // started. Null when no file can be used: the reason is logged, and `table` keeps what
    // could be read (all of a read-only file). A file another store holds is left untouched.
    static std::unique_ptr<SqlitePrefsFile> Open(const std::filesystem::path& path,
                                                 PrefTable& table, PrefsOpenReport& report);

    // Writes the changes in one transaction, in order (a later change of a key wins); on
    // failure nothing is written.
    bool Write(std::span<const PrefChange> changes, std::string& error) {
        return Write(changes, error, nullptr);
    }

    // Copies the file as it is now to <file>.backup-import, then replaces every row by
    // `entries` in one transaction; on failure nothing is replaced.
    bool ReplaceAll(std::span<const PrefChange> entries, std::string& error);

    // Renews the rotating backups from the file as it is now.
    bool RefreshBackups(std::string& error) const { return backups_.Refresh(db_.get(), error); }

private:
    SqlitePrefsFile(SqliteDb db, const std::filesystem::path& path)
        : backups_(path), db_(std::move(db)) {}
    bool PrepareStatements(std::string& error);
    // With `first`, a statement run inside the transaction before the changes.
    bool Write(std::span<const PrefChange> changes, std::string& error, sqlite3_stmt* first);
    bool Run(sqlite3_stmt* statement, std::string& error);

    FileLock lock_;  // first, so that it is let go after the database is closed
    SaveBackups backups_;
    SqliteDb db_;
    SqliteStatement begin_, commit_, rollback_, upsert_, clear_;
};

}  // namespace platform
