/*
 * Opens, checks, loads and writes a preferences database, and recovers when the file turns out
 * damaged. Open takes the lock and runs Start, which goes through connection, integrity, layout,
 * rows and journal settings and stops at the first fault. Damage leads to moving the file aside
 * and trying its backups, then an empty store; other faults leave the file in place and give up.
 * Once open, the file is written in transactions over statements prepared once, and a failure
 * after BEGIN rolls back.
 */
#include "platform/sqlite_prefs_file.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

#include "engine/log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Open tells the two faults apart on its first attempt only; when a restored backup fails, either
// one discards the copy.
enum class Fault { None, Damaged, Unavailable };

struct Check {
    Fault fault = Fault::None;
    std::string what;  // completes "preferences file X ..."
};

Check Damaged(std::string what) {
    return {Fault::Damaged, std::move(what)};
}

bool IsRegularFile(const fs::path& path) {
    std::error_code ec;
    // With the error code overload, a failed query gives false instead of throwing.
    return fs::is_regular_file(path, ec);
}

// A file SQLite cannot read at all counts as damaged, so that it is moved aside rather than
// played without; a busy, locked or full one is left alone.
Check FromSqlite(sqlite3* db, const fs::path& path, const std::string& error) {
    // The low byte is the primary code, and extended codes add detail above it:
    // SQLITE_CORRUPT_INDEX, 779, becomes 11, which is SQLITE_CORRUPT.
    int code = sqlite3_errcode(db) & 0xff;
    // A folder at the path, or no file at all, gives the same codes but is no save to move aside,
    // so it stays Unavailable.
    bool isUnreadable = (code == SQLITE_CANTOPEN || code == SQLITE_PERM) && IsRegularFile(path);
    bool isDamaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || isUnreadable;
    return {isDamaged ? Fault::Damaged : Fault::Unavailable, "cannot be read: " + error};
}

Check OpenDb(const fs::path& path, SqliteDb& db) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a connection even when opening fails, so db owns it before the
    // result is looked at; it still has to be closed.
    db.reset(raw);
    if (rc != SQLITE_OK) return FromSqlite(raw, path, ErrorText(raw));
    sqlite3_extended_result_codes(raw, 1);
    // Until the file has passed every check, closing must not fold a journal into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A lock held by another connection is waited for, up to about 100 ms, before a call reports
    // busy.
    sqlite3_busy_timeout(raw, 100);
    return {};
}

Check CheckIntegrity(sqlite3* db, const fs::path& path) {
    std::string error;
    // The argument ends the check at the first problem, which is enough to refuse the file. A
    // sound database gives the single row "ok".
    SqliteStatement check = Prepare(db, "PRAGMA integrity_check(1)", error);
    if (!check) return FromSqlite(db, path, error);
    if (sqlite3_step(check.get()) != SQLITE_ROW) return FromSqlite(db, path, ErrorText(db));
    auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string text = result ? result : "";
    if (text == "ok") return {};
    std::replace(text.begin(), text.end(), '\n', ' ');  // the log line stays one line
    return Damaged("failed the integrity check: " + text);
}

// Reads the layout; `hasTable` tells whether the prefs table still has to be made.
Check CheckSchema(sqlite3* db, const fs::path& path, bool& hasTable) {
    std::string error;
    // A table that does not exist gives no rows here, not an error, so an empty layout means that
    // there is no prefs table.
    SqliteStatement columns =
        Prepare(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", error);
    SqliteStatement tables = Prepare(db, "SELECT count(*) FROM sqlite_master", error);
    if (!columns || !tables) return FromSqlite(db, path, error);
    std::string layout;
    while (sqlite3_step(columns.get()) == SQLITE_ROW) {
        auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
        layout += std::string(name ? name : "") + ":" +
                  std::to_string(sqlite3_column_int(columns.get(), 1)) + " ";
    }
    hasTable = !layout.empty();
    if (hasTable) {
        // The columns are joined as name:pk, each followed by a space, so the text compared ends
        // in one. Order and primary key must match; declared types are not compared.
        if (layout == "key:1 kind:0 value:0 ") return {};
        return Damaged("has a prefs table of another layout");
    }
    if (sqlite3_step(tables.get()) != SQLITE_ROW) return FromSqlite(db, path, ErrorText(db));
    // A database with nothing in it, such as one just created, is accepted, and Configure makes
    // its table. One that holds something else is refused before anything is written to it.
    if (sqlite3_column_int(tables.get(), 0) == 0) return {};
    return Damaged("holds other tables but no prefs table");
}

using ValueReader = std::optional<engine::PrefValue> (*)(sqlite3_stmt*, int);

std::optional<engine::PrefValue> ReadInt(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return std::nullopt;
    // Read as 64 bits so that a value such as 3000000000 is refused; sqlite3_column_int would
    // quietly keep its lower 32 bits.
    int64_t value = sqlite3_column_int64(row, column);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// SQLite keeps a NaN as NULL.
std::optional<engine::PrefValue> ReadFloat(sqlite3_stmt* row, int column) {
    int type = sqlite3_column_type(row, column);
    if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    // Whole numbers are taken as well, so a float stored as the integer 2 still reads as 2.0.
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
    double value = sqlite3_column_double(row, column);
    // Infinity passes through, but a finite value beyond the range of float, such as 1e39, is
    // refused, since converting it is undefined.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<engine::PrefValue> ReadText(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) != SQLITE_TEXT) return std::nullopt;
    // The text is asked for before its size, so that the size counts the UTF-8 bytes. Using the
    // size keeps text with a zero byte inside whole.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

// Indexed by kind, which is the index of the type in engine::PrefValue.
constexpr ValueReader kReaders[] = {ReadInt, ReadFloat, ReadText};
// Checks the count only: the order of the readers must be kept in step with the variant by hand.
static_assert(std::size(kReaders) == std::variant_size_v<engine::PrefValue>);

// A row that cannot be read is counted in `skipped` and left out, so its key reads as its
// default and every sound row is kept.
Check Load(sqlite3* db, const fs::path& path, PrefTable& table, int& skipped) {
    std::string error;
    SqliteStatement rows = Prepare(db, "SELECT key, kind, value FROM prefs", error);
    if (!rows) return FromSqlite(db, path, error);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = rows.get();
        int64_t kind = sqlite3_column_int64(row, 1);
        // SQLite would convert a kind of another type, text such as 'abc' to 0, and the row would
        // pass for an int, so the stored type is checked too.
        bool isKnownKind = sqlite3_column_type(row, 1) == SQLITE_INTEGER && kind >= 0 &&
                           kind < static_cast<int64_t>(std::size(kReaders));
        std::optional<engine::PrefValue> value;
        if (isKnownKind) value = kReaders[kind](row, 2);
        // SQLite lets a TEXT PRIMARY KEY column hold NULL or a blob, so the key's type is checked
        // as well.
        if (!value || sqlite3_column_type(row, 0) != SQLITE_TEXT) {
            ++skipped;
            continue;
        }
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        table.Set(std::string_view(key, static_cast<size_t>(sqlite3_column_bytes(row, 0))),
                  std::move(*value));
    }
    // An error ends the loop too, and a load cut short must not pass for a complete one. The rows
    // read so far stay in table for Open to keep or drop.
    if (rc != SQLITE_DONE) return FromSqlite(db, path, ErrorText(db));
    return {};
}

Check Configure(sqlite3* db, const fs::path& path, bool hasTable) {
    // SQLite may open a write-protected file for reading only and still report success, so this
    // has to be asked.
    if (sqlite3_db_readonly(db, "main") == 1) return {Fault::Unavailable, "is read-only"};
    std::string error;
    // In WAL mode, NORMAL does not sync at each commit: a power cut can take back the latest
    // transactions but leaves the database consistent.
    bool isReady = Execute(db, "PRAGMA journal_mode=WAL", error) &&
                   Execute(db, "PRAGMA synchronous=NORMAL", error) &&
                   (hasTable || Execute(db,
                                        "CREATE TABLE prefs (key TEXT PRIMARY KEY, "
                                        "kind INTEGER NOT NULL, value)",
                                        error));
    if (!isReady) return FromSqlite(db, path, error);
    // The checks have passed, so the last connection to close may fold the journal into the file
    // again.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

// Load comes before Configure so that a file which can be read but not written still fills table,
// and Open can go on with those values in memory. The checks come before both, so no row is taken
// from a file that fails them.
Check Start(const fs::path& path, PrefTable& table, SqliteDb& db, int& skipped) {
    bool hasTable = false;
    Check check = OpenDb(path, db);
    if (check.fault == Fault::None) check = CheckIntegrity(db.get(), path);
    if (check.fault == Fault::None) check = CheckSchema(db.get(), path, hasTable);
    if (check.fault == Fault::None && hasTable) check = Load(db.get(), path, table, skipped);
    if (check.fault == Fault::None) check = Configure(db.get(), path, hasTable);
    return check;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as existing and its name is
    // not reused.
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    return path += suffix;
}

constexpr const char* kJournalSuffixes[] = {"-wal", "-shm"};

// Picks the first free <file>.corrupt-<N> and moves the file and its journal files there;
// nothing is ever overwritten.
std::optional<fs::path> MoveAside(const fs::path& path, std::string& error) {
    for (int n = 1; n < 10000; ++n) {
        fs::path target = WithSuffix(path, ".corrupt-" + std::to_string(n));
        // A leftover journal file takes the name too, as SQLite would pair it with the moved
        // database. With .corrupt-1 and .corrupt-2-wal present, the file goes to .corrupt-3.
        bool isTaken = Exists(target);
        for (const char* suffix : kJournalSuffixes) {
            isTaken = isTaken || Exists(target.string() + suffix);
        }
        if (isTaken) continue;
        std::error_code ec;
        fs::rename(path, target, ec);
        for (const char* suffix : kJournalSuffixes) {
            // The journal files follow under the matching name, because the WAL can hold commits
            // that are not yet in the main file. The first failed rename stops the rest and is the
            // one reported.
            if (!ec && Exists(path.string() + suffix)) {
                fs::rename(path.string() + suffix, target.string() + suffix, ec);
            }
        }
        if (!ec) return target;
        error = ec.message();
        return std::nullopt;
    }
    error = "no free name to move it to";
    return std::nullopt;
}

// The journal goes too, or the next database put at this path would meet one that is not its own.
// Errors are dropped, and a file that does not exist is none.
void RemoveWithJournal(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    for (const char* suffix : kJournalSuffixes)
        fs::remove(WithSuffix(path, suffix), ec);
}

// Copies a backup into the save's place; its age in seconds, or null when it cannot be copied.
std::optional<int64_t> RestoreCopy(const fs::path& backup, const fs::path& path) {
    std::error_code ec;
    const fs::file_time_type made = fs::last_write_time(backup, ec);
    if (!ec) fs::copy_file(backup, path, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        // A copy that broke off halfway must not be taken for the save by the next attempt.
        RemoveWithJournal(path);
        return std::nullopt;
    }
    const auto age = fs::file_time_type::clock::now() - made;
    // A backup dated in the future, as after the clock was set back, counts as 0 s old.
    return std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(age).count());
}

std::string Quoted(const fs::path& path) {
    std::string quoted(1, '\'');
    return quoted.append(path.string()).append(1, '\'');
}

}  // namespace

std::unique_ptr<SqlitePrefsFile> SqlitePrefsFile::Open(const fs::path& path, PrefTable& table,
                                                       PrefsOpenReport& report) {
    const std::string name = "preferences file " + Quoted(path);
    const std::string inMemory = "; keeping preferences in memory only, unsaved";
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) {
        engine::LogError(name + ": cannot create its folder: " + ec.message() + inMemory);
        return nullptr;
    }
    FileLock lock;
    std::string lockError;
    FileLock::Result locked = lock.Take(WithSuffix(path, ".lock"), lockError);
    if (locked == FileLock::Result::Held) {
        report.isInUse = true;
        engine::LogError(name + " is in use by another game window or simulator; nothing is " +
                         "written to it" + inMemory);
        return nullptr;
    }
    // Unlike a lock held elsewhere, one that cannot be made does not stop the opening, which goes
    // on without it.
    if (locked == FileLock::Result::Failed) {
        engine::LogWarning(name + ": cannot take its lock file: " + lockError);
    }
    // Tries the file as it stands at the path. The database is closed again on each failing way
    // out, so the caller can then move or replace the file.
    auto tryOpen = [&](Check& check) -> std::unique_ptr<SqlitePrefsFile> {
        SqliteDb db;
        int skipped = 0;
        check = Start(path, table, db, skipped);
        if (check.fault != Fault::None) return nullptr;
        std::unique_ptr<SqlitePrefsFile> file(new SqlitePrefsFile(std::move(db), path));
        std::string error;
        if (!file->PrepareStatements(error)) {
            check = {Fault::Unavailable, "cannot be written: " + error};
            return nullptr;
        }
        // Moved on success only: a failed attempt leaves the lock with Open, which holds it
        // through the recovery and the next attempts.
        file->lock_ = std::move(lock);
        if (skipped > 0) {
            engine::LogWarning(name + ": " + std::to_string(skipped) +
                               " saved values do not match their kind and read as their defaults");
        }
        return file;
    };
    Check check;
    if (auto file = tryOpen(check)) return file;
    if (check.fault == Fault::Unavailable) {
        engine::LogError(name + " " + check.what + inMemory);
        return nullptr;
    }
    // Rows read before the damage was found must not mix with those of a backup or a new store.
    table = PrefTable();
    std::string error;
    std::optional<fs::path> moved = MoveAside(path, error);
    if (!moved) {
        engine::LogError(name + " " + check.what + ", and cannot be moved aside: " + error +
                         inMemory);
        return nullptr;
    }
    const std::string damage = name + " " + check.what + "; moved it to " + Quoted(*moved);
    Check retry;
    for (const fs::path& backup : SaveBackups(path).NewestFirst()) {
        std::optional<int64_t> age = RestoreCopy(backup, path);
        if (!age) continue;
        // The copy goes through the same checks as the save did, so a backup that is damaged
        // itself is passed over for an older one.
        if (auto file = tryOpen(retry)) {
            engine::LogError(damage + " and restored its backup " + Quoted(backup) + ", " +
                             std::to_string(*age) + " s old");
            report.restoredLoss = *age;
            return file;
        }
        // Both the rows and the files of the failed backup go, so that the next attempt, perhaps
        // the empty store, starts from nothing.
        table = PrefTable();
        RemoveWithJournal(path);
    }
    // Nothing is left at the path by now, so opening creates the file and Configure makes its
    // table.
    if (auto file = tryOpen(retry)) {
        engine::LogError(damage + " and started an empty store");
        return file;
    }
    engine::LogError(damage + ", but a new store cannot be started: " + retry.what + inMemory);
    return nullptr;
}

// Needs the prefs table, which Configure has made by now, since SQL does not compile against a
// missing one. All five are tried, so error holds the text of the last that failed. The statements
// are declared after db_ and so are finalized before it closes.
bool SqlitePrefsFile::PrepareStatements(std::string& error) {
    begin_ = Prepare(db_.get(), "BEGIN IMMEDIATE", error);
    commit_ = Prepare(db_.get(), "COMMIT", error);
    rollback_ = Prepare(db_.get(), "ROLLBACK", error);
    upsert_ = Prepare(db_.get(),
                      "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, "
                      "value = excluded.value",
                      error);
    clear_ = Prepare(db_.get(), "DELETE FROM prefs", error);
    return begin_ && commit_ && rollback_ && upsert_ && clear_;
}

bool SqlitePrefsFile::Run(sqlite3_stmt* statement, std::string& error) {
    int rc = sqlite3_step(statement);
    // Read before the reset, which may change the connection's error. The reset happens either
    // way, so that the statement can be bound and run again.
    if (rc != SQLITE_DONE) error = ErrorText(db_.get());
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

namespace {

// std::visit picks the overload by the type held, so the stored type agrees with the kind written
// beside it. SQLITE_STATIC makes SQLite read the string in place: it must stay alive and unchanged
// until the statement has run.
struct ValueBinder {
    sqlite3_stmt* statement;
    int column;
    int operator()(int value) const { return sqlite3_bind_int(statement, column, value); }
    int operator()(float value) const {
        return sqlite3_bind_double(statement, column, static_cast<double>(value));
    }
    int operator()(const std::string& value) const {
        return sqlite3_bind_text64(statement, column, value.data(), value.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
};

}  // namespace

// The copy is made first, so that its failure leaves the rows alone. The delete runs inside the
// transaction of Write, so a failed insert brings the old rows back.
bool SqlitePrefsFile::ReplaceAll(std::span<const PrefChange> entries, std::string& error) {
    return backups_.CopyTo(db_.get(), backups_.Import(), error) &&
           Write(entries, error, clear_.get());
}

bool SqlitePrefsFile::Write(std::span<const PrefChange> changes, std::string& error,
                            sqlite3_stmt* first) {
    // BEGIN IMMEDIATE asks for the write lock at once, so a database busy elsewhere fails here,
    // where there is nothing to roll back.
    if (!Run(begin_.get(), error)) return false;
    if (first && !Run(first, error)) {
        // The rollback gets a string of its own, so that error keeps the cause of the failure.
        std::string ignored;
        Run(rollback_.get(), ignored);
        return false;
    }
    sqlite3_stmt* upsert = upsert_.get();
    for (const PrefChange& change : changes) {
        const std::string& key = *change.key;
        const engine::PrefValue& value = change.value;
        // The kind is the variant's index: a string goes in as 2, and Load later picks
        // kReaders[2], ReadText, for it.
        bool isBound = sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC,
                                           SQLITE_UTF8) == SQLITE_OK &&
                       sqlite3_bind_int(upsert, 2, static_cast<int>(value.index())) == SQLITE_OK &&
                       std::visit(ValueBinder{upsert, 3}, value) == SQLITE_OK;
        if (!isBound || !Run(upsert, error)) {
            // Run sets error itself, but a failed bind has not done so yet.
            if (!isBound) error = ErrorText(db_.get());
            std::string ignored;
            Run(rollback_.get(), ignored);
            return false;
        }
    }
    if (Run(commit_.get(), error)) return true;
    // A failed commit can leave the transaction open, and the next BEGIN would then fail.
    std::string ignored;
    Run(rollback_.get(), ignored);
    return false;
}

}  // namespace platform
