// Cost of one saving frame: 100 changed keys through SqlitePrefsStore and its one Commit,
// against bare SQLite committing each of the same 100 upserts on its own. Both use the same
// file settings (WAL journal, synchronous=NORMAL) on files in a fresh temporary folder.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/sqlite_prefs_store.h"

namespace {

constexpr int kKeysPerFrame = 100;

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "spindrel-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path File(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> FrameKeys() {
    std::vector<std::string> keys;
    keys.reserve(kKeysPerFrame);
    for (int i = 0; i < kKeysPerFrame; ++i) {
        keys.push_back("gearLevelsPerParent" + std::to_string(i));
    }
    return keys;
}

void StoreFrame(benchmark::State& state) {
    ScratchDir dir;
    const std::vector<std::string> keys = FrameKeys();
    platform::SqlitePrefsStore store(dir.File("save.sqlite3"));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : keys) {
            store.SetInt(key, frame);
        }
        store.Commit();
    }
    state.SetItemsProcessed(state.iterations() * kKeysPerFrame);
}
BENCHMARK(StoreFrame)->Unit(benchmark::kMicrosecond);

void BareSqliteAutocommit(benchmark::State& state) {
    ScratchDir dir;
    const std::vector<std::string> keys = FrameKeys();
    sqlite3* db = nullptr;
    sqlite3_open(dir.File("bare.sqlite3").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO prefs (key, kind, value) VALUES (?1, 0, ?2) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
        -1, &upsert, nullptr);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : keys) {
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, frame);
            if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(upsert);
        }
    }
    state.SetItemsProcessed(state.iterations() * kKeysPerFrame);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BareSqliteAutocommit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
