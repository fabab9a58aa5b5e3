// The simulator's report against the number of saved keys: building its JSON and its text.
#include <string>

#include <benchmark/benchmark.h>

#include "platform/memory_prefs_store.h"
#include "sim/report.h"

namespace {

void BM_ReportOfSavedKeys(benchmark::State& state) {
    platform::MemoryPrefsStore prefs;
    for (int64_t i = 0; i < state.range(0); ++i)
        prefs.SetInt("key" + std::to_string(i), static_cast<int>(i));
    const sim::ReportState run;
    for (auto _ : state) {
        std::string text = sim::ReportText(sim::ReportJson(run, prefs));
        benchmark::DoNotOptimize(text);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReportOfSavedKeys)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

}  // namespace

BENCHMARK_MAIN();
