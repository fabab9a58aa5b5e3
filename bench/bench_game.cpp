// The game itself, headless: the frame cost of a full conveyor board (every in-game and waiting
// slot holding a gear, both boards turning), the heap allocations of its steady frames, and how
// many game seconds the bot plays per wall second.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "board/main_gear.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/game_boot.h"
#include "game/level_helper.h"
#include "platform/clocks.h"
#include "platform/headless_runner.h"
#include "sim/bot.h"
#include "sim/fast_mode.h"
#include "sim/options.h"
#include "sim/run.h"
#include "sim/script.h"
#include "sim/sim_services.h"

namespace {

constexpr int kSlots = 12;
constexpr int kPlaces = 3;
constexpr int kLockedAreas = 5;

// A conveyor game started on a save past the tutorial, with every area open and every slot
// holding a gear, past its start-up.
class FullBoard {
public:
    FullBoard() {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        std::string error;
        sim::Options options;
        options.variant = "conveyor";
        services_ = sim::MakeServices(options, nullptr, error);
        for (int i = 0; i < kSlots; ++i)
            Save("gearLevelsPerParent", i, 1 + i % 5);
        for (int i = 0; i < kPlaces; ++i) {
            Save("gearLevelsPerPlace", i, 2);
            Save("gearLevelsPerPlaceLv2", i, 2);
        }
        for (int i = 0; i < kLockedAreas; ++i)
            Save("isLockedAreaUnlocked", i, 1);
        Save("isExpandAreaUnlocked", 0, 1);
        services_->prefs->SetInt("tutorialPhase", 7);
        services_->prefs->SetInt("isNextLevelUnlocked", 1);
        engine::Random::Seed(1);
        world_ = std::make_unique<engine::World>();
        services_->Install();
        runner_ = std::make_unique<platform::HeadlessRunner>(*world_);
        Spindrel::BootGame(*world_);
        runner_->StepSeconds(10);  // the splash, the start-up, the first turning steps
        if (auto* level = Spindrel::LevelHelper::Instance()) {
            for (auto& gear : level->mainGears) {
                if (gear) gear->Unlock();  // both boards turn
            }
        }
        runner_->StepSeconds(2);
    }
    void Frame() { runner_->Step(); }

private:
    void Save(const char* prefix, int index, int level) {
        services_->prefs->SetInt(prefix + std::to_string(index), level);
    }

    std::unique_ptr<sim::SimServices> services_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<platform::HeadlessRunner> runner_;
};

void BM_FullConveyorBoardFrame(benchmark::State& state) {
    FullBoard board;
    for (auto _ : state)
        board.Frame();
}
BENCHMARK(BM_FullConveyorBoardFrame)->Unit(benchmark::kMicrosecond);

void BM_HeapAllocationsPerFullBoardFrame(benchmark::State& state) {
    FullBoard board;
    std::size_t frames = 0;
    std::size_t before = bench::allocationCount.load();
    for (auto _ : state) {
        board.Frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocationCount.load() - before) /
        static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_HeapAllocationsPerFullBoardFrame)->Unit(benchmark::kMicrosecond);

// One run of the bot over ten minutes of play, as spindrel-sim --bot --seconds 600 plays it;
// with argument 1 as --fast plays it, the coin line standing still.
void BM_BotGameSecondsPerWallSecond(benchmark::State& state) {
    constexpr double kGameSeconds = 600;
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    double wallSeconds = 0;
    for (auto _ : state) {
        std::string error;
        sim::Options options;
        options.isBot = true;
        auto services = sim::MakeServices(options, nullptr, error);
        sim::Script script;
        sim::Run run({1, 60, kGameSeconds}, *services, script);
        sim::Bot bot(15);
        sim::FastMode fastMode;
        run.AddObserver(bot);
        if (state.range(0) == 1) run.AddObserver(fastMode);
        auto start = std::chrono::steady_clock::now();
        run.Play();
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["game_s_per_wall_s"] =
        kGameSeconds * static_cast<double>(state.iterations()) / wallSeconds;
}
BENCHMARK(BM_BotGameSecondsPerWallSecond)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Arg(0)
    ->Arg(1);

}  // namespace

BENCHMARK_MAIN();
