/*
 * Rotates three copies of a save by renaming files, and makes new copies through SQLite. Refresh
 * first frees the slots that are due, then CopyTo fills the start slot. File times are the only
 * record of age, and a rename keeps them, so a copy carries its age from slot to slot.
 */
#include "platform/save_backups.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/sqlite_db.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

using namespace std::chrono_literals;

std::optional<fs::file_time_type> TimeOf(const fs::path& path) {
    std::error_code ec;
    fs::file_time_type time = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return time;
}

// `older` takes `newer`'s file when `older` is missing or at least `period` old.
void MoveAlong(const fs::path& newer, const fs::path& older, fs::file_time_type::duration period) {
    if (!TimeOf(newer)) return;
    std::optional<fs::file_time_type> olderTime = TimeOf(older);
    if (olderTime && fs::file_time_type::clock::now() - *olderTime < period) return;
    std::error_code ec;
    fs::rename(newer, older, ec);
}

}  // namespace

fs::path SaveBackups::Named(const char* slot) const {
    fs::path path = save_;
    // += extends the file name, where / would add a path component: save.db gives
    // save.db.backup-hour.
    return path += std::string(".backup-") + slot;
}

bool SaveBackups::Refresh(sqlite3* db, std::string& error) const {
    // Hour moves to day before start moves to hour; the other way round, the start copy could
    // overwrite the hour copy that day was due to take. With day 25 hours old and hour 2 hours
    // old, both move.
    MoveAlong(Hour(), Day(), 24h);
    MoveAlong(Start(), Hour(), 1h);
    return CopyTo(db, Start(), error);
}

bool SaveBackups::CopyTo(sqlite3* db, const fs::path& target, std::string& error) {
    fs::path copy = target;
    copy += ".tmp";
    std::error_code ec;
    fs::remove(copy, ec);  // VACUUM INTO needs a free name
    // SQLite refuses VACUUM inside a transaction, so `db` must have none open.
    SqliteStatement vacuum = Prepare(db, "VACUUM INTO ?1", error);
    if (!vacuum) return false;
    const std::string copyName = copy.string();
    sqlite3_bind_text(vacuum.get(), 1, copyName.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(vacuum.get()) != SQLITE_DONE) {
        error = ErrorText(db);
        fs::remove(copy, ec);
        return false;
    }
    fs::rename(copy, target, ec);
    if (ec) error = ec.message();
    return !ec;
}

std::vector<fs::path> SaveBackups::NewestFirst() const {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    for (const fs::path& path : {Start(), Hour(), Day()}) {
        if (std::optional<fs::file_time_type> time = TimeOf(path)) found.emplace_back(*time, path);
    }
    // Copies with equal times keep the order start, hour, day.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> paths;
    for (auto& [time, path] : found)
        paths.push_back(std::move(path));
    return paths;
}

}  // namespace platform
