// Feeds arbitrary bytes as the save file and opens it with the store, reads every row, writes
// and commits one frame. A damaged file is moved aside and a new save started, never a crash,
// a hang or a sanitizer report.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "platform/sqlite_prefs_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                             ("spindrel-fuzz-save-" + std::to_string(::getpid()));
    static const bool isQuiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)isQuiet;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "save.sqlite3";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        platform::SqlitePrefsStore store(path);
        for (const engine::PrefEntry& entry : store.Entries()) {
            (void)store.GetInt(entry.key, 0);
            (void)store.GetFloat(entry.key, 0.0f);
            (void)store.GetString(entry.key, "");
        }
        store.SetString("money", "1");
        store.SetInt("currentLevel", 2);
        store.Commit();
        store.Flush();
    }
    return 0;
}
