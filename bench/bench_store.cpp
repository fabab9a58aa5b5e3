// Cost of saving frames: the main thread's part of a frame that changes saved keys against one
// that changes none; 100 changed keys a frame back to back through SqlitePrefsStore, its writer
// thread keeping up; bare SQLite committing each of the same 100 upserts on its own. All use
// the same file settings (WAL journal, synchronous=NORMAL) on files in a fresh temporary folder.
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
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

std::vector<std::string> FrameKeys(int count = kKeysPerFrame) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        keys.push_back("gearLevelsPerParent" + std::to_string(i));
    }
    return keys;
}

// The main thread's time for the writes and the Commit of one frame, with a frame's worth of
// time between frames, as the game spends it, so that the writer is idle when a frame hands
// over. Argument: changed keys a frame (0: a frame that saves nothing; 2: money and wealth,
// as a turning train pays; 40: a merge's board snapshot).
void MainThreadFrame(benchmark::State& state) {
    constexpr auto kBetweenFrames = std::chrono::milliseconds(2);
    ScratchDir dir;
    const std::vector<std::string> keys = FrameKeys(static_cast<int>(state.range(0)));
    platform::SqlitePrefsStore store(dir.File("save.sqlite3"));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        auto start = std::chrono::steady_clock::now();
        for (const std::string& key : keys) {
            store.SetInt(key, frame);
        }
        store.Commit();
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        std::this_thread::sleep_for(kBetweenFrames);
    }
}
BENCHMARK(MainThreadFrame)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(2000)
    ->Arg(0)
    ->Arg(2)
    ->Arg(40);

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
