#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sqlite3.h>

namespace platform {

// The rotating copies kept beside a save: <save>.backup-start, made at each start (and each
// hour of a long session); <save>.backup-hour, renewed at most hourly from the start copy; and
// <save>.backup-day, renewed at most daily from the hour copy. A copy's age is its file's time.
class SaveBackups {
public:
    explicit SaveBackups(std::filesystem::path save) : save_(std::move(save)) {}

    // Moves the older copies along and writes a fresh start copy of `db` with SQLite's
    // VACUUM INTO, through a temporary file, so that a failed copy leaves the old one. False,
    // with `error` set, when the copy could not be made.
    bool Refresh(sqlite3* db, std::string& error) const;

    // Writes a copy of `db` to `target` through a temporary file, so that a failed copy leaves
    // the old one.
    static bool CopyTo(sqlite3* db, const std::filesystem::path& target, std::string& error);

    // The copies that exist, newest first.
    std::vector<std::filesystem::path> NewestFirst() const;

    std::filesystem::path Start() const { return Named("start"); }
    std::filesystem::path Hour() const { return Named("hour"); }
    std::filesystem::path Day() const { return Named("day"); }
    // The save as it was before the last import replaced it; not one of the rotating copies.
    std::filesystem::path Import() const { return Named("import"); }

private:
    std::filesystem::path Named(const char* slot) const;

    std::filesystem::path save_;
};

}  // namespace platform
