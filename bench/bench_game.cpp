// The game itself, headless: the frame cost of a full conveyor board (every in-game and waiting
// slot holding a gear, both boards turning) without and with 200 live coins, the heap
// allocations of their steady frames, the frame cost against the number of gears, and how
// many game seconds the bot plays per wall second.
#include <chrono>
#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "board/main_gear.h"
#include "coins/coin.h"
#include "coins/multiplier_parent.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/random.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"
#include "game/level_helper.h"
#include "host/game_host.h"
#include "host/run.h"
#include "host/script.h"
#include "platform/clocks.h"
#include "platform/headless_runner.h"
#include "sim/bot.h"
#include "sim/fast_mode.h"
#include "sim/options.h"
#include "sim/service_settings.h"

namespace {

constexpr int kSlots = 12;
constexpr int kPlaces = 3;
constexpr int kLockedAreas = 5;
constexpr int kLines = 10;  // more than either board has
constexpr int kFullBoardGears = kSlots + 2 * kPlaces;

// A conveyor game started on a save past the tutorial, with every area open and every slot
// holding a gear, past its start-up.
class FullBoard {
public:
    // The first `gears` of the in-game slots, then of the waiting places, hold a gear.
    explicit FullBoard(int gears = kFullBoardGears) {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        std::string error;
        sim::Options options;
        options.variant = "conveyor";
        services_ = sim::MakeServices(sim::ServiceSettingsOf(options), nullptr, error);
        for (int i = 0; i < kSlots && i < gears; ++i)
            Save("gearLevelsPerParent", i, 1 + i % 5);
        for (int i = 0; i < kPlaces && kSlots + 2 * i < gears; ++i) {
            Save("gearLevelsPerPlace", i, 2);
            if (kSlots + 2 * i + 1 < gears) Save("gearLevelsPerPlaceLv2", i, 2);
        }
        for (int i = 0; i < kLines; ++i)
            Save("isMultiplierAreaUnlocked", i, 1);
        for (int i = 0; i < kLockedAreas; ++i)
            Save("isLockedAreaUnlocked", i, 1);
        Save("isExpandAreaUnlocked", 0, 1);
        services_->prefs->SetInt("tutorialPhase", 7);
        services_->prefs->SetInt("isNextLevelUnlocked", 1);
        services_->RenewAdNetwork();
        host_ =
            std::make_unique<host::GameHost>(services_->Installed(), host::HostSettings{.seed = 1});
        host_->Boot();
        runner_ = &host_->runner();
        runner_->StepSeconds(10);  // the splash, the start-up, the first turning steps
        if (auto* level = Spindrel::LevelHelper::Instance()) {
            for (auto& gear : level->mainGears) {
                if (gear) gear->Unlock();  // both boards turn
            }
        }
        runner_->StepSeconds(2);
        lines_ = host_->world().FindObjectsOfType<Spindrel::MultiplierParent>();
        coinsBefore_ = CoinsInPlay();
    }
    void Frame() { runner_->Step(); }
    // Launches coins from the lines in turn until `count` are in play, then plays on for a
    // while with that many (two minutes of play), so that every pool has grown to what it needs.
    void FillWithCoins(int64_t count) {
        coins_ = count;
        for (int i = 0; i < 7200; ++i)
            FrameWithCoins();
    }
    void FrameWithCoins() {
        for (std::size_t tries = 0; LiveCoins() < coins_ && tries < 4 * lines_.size(); ++tries)
            lines_[nextLine_++ % lines_.size()]->InstantiateCoin();
        runner_->Step();
    }
    // The tally counts over the whole program, boards of earlier runs included.
    int64_t LiveCoins() const { return CoinsInPlay() - coinsBefore_; }

private:
    void Save(const char* prefix, int index, int level) {
        services_->prefs->SetInt(prefix + std::to_string(index), level);
    }

    std::unique_ptr<sim::RunServices> services_;
    std::unique_ptr<host::GameHost> host_;
    platform::HeadlessRunner* runner_ = nullptr;
    std::vector<Spindrel::MultiplierParent*> lines_;
    std::size_t nextLine_ = 0;
    int64_t coins_ = 0;
    int64_t coinsBefore_ = 0;

    static int64_t CoinsInPlay() {
        const Spindrel::CoinTally& t = Spindrel::Coin::tally;
        return t.launched - t.collected - t.timedOut - t.banked;
    }
};

template <class Frame>
void CountAllocations(benchmark::State& state, Frame frame) {
    std::size_t frames = 0;
    std::size_t before = bench::allocationCount.load();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocationCount.load() - before) /
        static_cast<double>(frames ? frames : 1);
}

void BM_FullConveyorBoardFrame(benchmark::State& state) {
    FullBoard board;
    for (auto _ : state)
        board.Frame();
}
BENCHMARK(BM_FullConveyorBoardFrame)->Unit(benchmark::kMicrosecond);

void BM_HeapAllocationsPerFullBoardFrame(benchmark::State& state) {
    FullBoard board;
    CountAllocations(state, [&] { board.Frame(); });
}
BENCHMARK(BM_HeapAllocationsPerFullBoardFrame)->Unit(benchmark::kMicrosecond);

constexpr int64_t kLiveCoins = 200;

void BM_FullConveyorBoardFrameWith200Coins(benchmark::State& state) {
    FullBoard board;
    board.FillWithCoins(kLiveCoins);
    int64_t live = 0;
    for (auto _ : state) {
        board.FrameWithCoins();
        live += board.LiveCoins();
    }
    state.counters["live_coins"] =
        static_cast<double>(live) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullConveyorBoardFrameWith200Coins)->Unit(benchmark::kMicrosecond);

void BM_HeapAllocationsPerFrameWith200Coins(benchmark::State& state) {
    FullBoard board;
    board.FillWithCoins(kLiveCoins);
    CountAllocations(state, [&] { board.FrameWithCoins(); });
}
BENCHMARK(BM_HeapAllocationsPerFrameWith200Coins)->Unit(benchmark::kMicrosecond)->Iterations(10000);

// The same board with fewer gears, to show how the cost grows with them.
void BM_ConveyorBoardFrameByGears(benchmark::State& state) {
    FullBoard board(static_cast<int>(state.range(0)));
    for (auto _ : state)
        board.Frame();
}
BENCHMARK(BM_ConveyorBoardFrameByGears)
    ->Arg(2)
    ->Arg(6)
    ->Arg(12)
    ->Arg(kFullBoardGears)
    ->Unit(benchmark::kMicrosecond);

// Turns its gear every fixed step, as the board's gears turn.
class Turner : public engine::ComponentOf<Turner> {
public:
    void FixedUpdate() override { transform().Rotate({0, 3, 0}); }
};

// A square of side × side turning gears built like the board's: a kinematic body, a trigger
// sphere and ten teeth, each gear meshing with its neighbours.
void BM_SyntheticGearSquareFrame(benchmark::State& state) {
    constexpr int kTeeth = 10;
    constexpr float kSpacing = 1.6f;
    const int side = static_cast<int>(state.range(0));
    engine::World world;
    for (int i = 0; i < side * side; ++i) {
        engine::GameObject* gear = world.activeScene().CreateObject("gear");
        gear->transform().localPosition = {kSpacing * static_cast<float>(i % side), 0,
                                           kSpacing * static_cast<float>(i / side)};
        gear->transform().localRotation = engine::Quat::Euler(0, static_cast<float>(i * 17), 0);
        auto* body = gear->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        gear->AddComponent<engine::SphereCollider>()->radius = 0.9f;
        gear->GetComponent<engine::SphereCollider>()->isTrigger = true;
        for (int t = 0; t < kTeeth; ++t) {
            auto* tooth = gear->AddComponent<engine::BoxCollider>();
            float angle = 2 * engine::kPi * static_cast<float>(t) / kTeeth;
            tooth->center = {0.45f * std::cos(angle), 0, 0.45f * std::sin(angle)};
            tooth->size = {0.1f, 0.3f, 0.1f};
        }
        gear->AddComponent<Turner>();
    }
    for (int i = 0; i < 60; ++i)
        world.Step(1.0f / 60);
    for (auto _ : state)
        world.Step(1.0f / 60);
}
BENCHMARK(BM_SyntheticGearSquareFrame)->Arg(32)->Unit(benchmark::kMicrosecond);

// The tween system's cost per live tween and frame, over the kinds the game plays at once: moves,
// scales, turns and a faded colour, each looping back and forth on its own object.
void BM_TweenCostPerLiveTween(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::World world;
    std::vector<engine::Color> colours(static_cast<std::size_t>(objects));
    for (int i = 0; i < objects; ++i) {
        engine::GameObject& o = *world.activeScene().CreateObject("tweened");
        const auto f = static_cast<float>(i);
        engine::Tween tween;
        switch (i % 4) {
            case 0:
                tween = engine::tween::LocalMove(o, {f, 1, 0}, 1.0f);
                break;
            case 1:
                tween = engine::tween::Scale(o, 1.5f, 0.8f);
                break;
            case 2:
                tween = engine::tween::LocalRotate(o, {0, 0, 90}, 1.2f);
                break;
            default: {
                engine::Color* c = &colours[static_cast<std::size_t>(i)];
                tween = engine::tween::To(
                    &o, [c] { return *c; }, [c](engine::Color v) { *c = v; }, engine::Color{},
                    0.9f);
            }
        }
        tween.SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::TweenSystem& tweens = world.tweens();
    tweens.Update(0, 0);  // every tween started
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        tweens.Update(1.0f / 60, 1.0f / 60);
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    state.counters["ns_per_tween"] =
        spent.count() / (static_cast<double>(state.iterations()) * objects);
}
BENCHMARK(BM_TweenCostPerLiveTween)->Arg(1000)->Unit(benchmark::kMicrosecond);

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
        auto services = sim::MakeServices(sim::ServiceSettingsOf(options), nullptr, error);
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
