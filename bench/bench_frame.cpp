// Frame cost of a scene of 500 objects, each with a component that works every update, a
// timed routine that polls every half second, and a looping tween; and the heap allocations of
// a steady frame (the goal is none), counted by replacing the global allocator.

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"

namespace {

constexpr int kObjects = 500;
constexpr float kFrame = 1.0f / 60;

// Turns its object a little every update and counts half-second ticks in a routine that
// never ends.
class Spinner : public engine::ComponentOf<Spinner> {
public:
    int ticks = 0;
    void Start() override { StartCoroutine(Tick()); }
    void Update() override { transform().Rotate({0, 0, 45 * kFrame}); }

private:
    engine::Routine Tick() {
        engine::WaitForSeconds wait{0.5};
        for (;;) {
            co_await wait;
            ++ticks;
        }
    }
};

void BuildScene(engine::World& world) {
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* o = world.activeScene().CreateObject("o");
        o->transform().localPosition = {static_cast<float>(i % 25), static_cast<float>(i / 25), 0};
        o->AddComponent<Spinner>();
        engine::tween::Scale(*o, 1.5f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 120; ++i)
        world.Step(kFrame);  // past every start-up allocation
}

void BM_FrameOf500Objects(benchmark::State& state) {
    engine::World world;
    BuildScene(world);
    for (auto _ : state)
        world.Step(kFrame);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameOf500Objects)->Unit(benchmark::kMicrosecond);

void BM_HeapAllocationsPerSteadyFrame(benchmark::State& state) {
    engine::World world;
    BuildScene(world);
    std::size_t frames = 0;
    std::size_t before = bench::allocationCount.load();
    for (auto _ : state) {
        world.Step(kFrame);
        ++frames;
    }
    std::size_t allocations = bench::allocationCount.load() - before;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_HeapAllocationsPerSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
