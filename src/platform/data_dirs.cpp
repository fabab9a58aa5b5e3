/*
 * Works out the per-user folders from the environment, anew on each call, and creates a folder on
 * request.
 */
#include "platform/data_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// An unset or empty HOME falls back to the user database, then to the current folder.
fs::path Home() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
    // `pw_dir` points into `buffer`, so the path is built before that goes away.
    if (found && found->pw_dir) return found->pw_dir;
    return ".";
}

fs::path BaseDir(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // An empty value is not absolute either, so it also takes the fallback.
    if (value && fs::path(value).is_absolute()) return fs::path(value) / "spindrel";
    return Home() / fallbackUnderHome / "spindrel";
}

}  // namespace

fs::path DataDir() {
    return BaseDir("XDG_DATA_HOME", ".local/share");
}
fs::path ConfigDir() {
    return BaseDir("XDG_CONFIG_HOME", ".config");
}
fs::path StateDir() {
    return BaseDir("XDG_STATE_HOME", ".local/state");
}

bool EnsureDir(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A folder that already exists is no error.
    if (!ec) return true;
    engine::LogError("cannot create folder '" + dir.string() + "': " + ec.message());
    return false;
}

}  // namespace platform
