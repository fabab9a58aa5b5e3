/*
 * Turns the template's percent arrays into two grids and draws gear levels from them. Load checks
 * the keys and array lengths, and Awake then lays both sets out as level by best level, so that
 * the free functions can read either grid the same way. Those functions share LevelForDraw, which
 * walks down one column and adds up chances.
 */
#include "config/gear_buy_probabilities.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/make_singleton.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/random.h"

namespace Spindrel::Managers {
namespace {

// The largest draw, in percent; a column whose chances add up to 100 reaches it.
constexpr int kMaxDraw = 100;

std::string BoughtKey(int level) {
    return "gear" + std::to_string(level) + "probabilities";
}

// Numbered by best level, unlike BoughtKey, which is numbered by the gear's own level. The capital
// P matters too, since keys are compared exactly.
std::string FreeKey(int bestLevel) {
    return "addGearFree" + std::to_string(bestLevel) + "Probabilities";
}

// Reads arrays key(1) .. key(count), each of at least `length` entries.
template <class KeyOf>
std::vector<std::vector<int32_t>> ReadArrays(const engine::TemplateReader& values, KeyOf keyOf,
                                             int count, std::size_t length) {
    std::vector<std::vector<int32_t>> arrays(count);
    for (int i = 0; i < count; ++i) {
        const std::string key = keyOf(i + 1);
        values.Read(key, arrays[i]);
        // Longer arrays pass; Awake leaves their extra entries unused.
        if (arrays[i].size() < length) {
            values.Fail(key, "needs at least " + std::to_string(length) + " entries");
        }
    }
    return arrays;
}

bool IsKnownKey(std::string_view key) {
    if (key == "type" || key == "enabled") return true;
    for (int level = 1; level <= GearBuyProbabilities::kBoughtLevels; ++level) {
        if (key == BoughtKey(level)) return true;
    }
    for (int best = 1; best <= GearBuyProbabilities::kBestLevels; ++best) {
        if (key == FreeKey(best)) return true;
    }
    return false;
}

// An entry outside the arrays counts as a chance of 0, so Awake can fill its grids without reading
// past an end.
int32_t EntryOr0(const std::vector<std::vector<int32_t>>& arrays, std::size_t array,
                 std::size_t entry) {
    if (array >= arrays.size() || entry >= arrays[array].size()) return 0;
    return arrays[array][entry];
}

}  // namespace

int32_t LevelForDraw(const ProbabilityGrid& grid, int32_t bestLevel, int32_t d) {
    if (grid.empty() || grid.front().empty()) return 1;
    const std::size_t lastColumn = grid.front().size() - 1;
    // The lower bound is applied before the cast, as a negative number would turn into a huge
    // unsigned one. Best level 0 uses column 0, and 35 in a grid of 30 columns uses column 29.
    const std::size_t column =
        std::min(static_cast<std::size_t>(std::max(bestLevel, 1)) - 1, lastColumn);
    int64_t total = 0;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        if (column < grid[row].size()) total += grid[row][column];
        // With a column of 60, 30, 10 and d = 61, the sum 60 falls short and 90 reaches it, so the
        // level is 2.
        if (total >= d) return static_cast<int32_t>(row + 1);
    }
    return static_cast<int32_t>(grid.size());
}

// Chances are not negative, so a larger draw never gives a lower level and the largest gives the
// highest. A column of 60, 40, 0 gives 2.
int32_t HighestDrawnLevel(const ProbabilityGrid& grid, int32_t bestLevel) {
    return LevelForDraw(grid, bestLevel, kMaxDraw);
}

int32_t DrawLevel(const ProbabilityGrid& grid, int32_t bestLevel) {
    return LevelForDraw(grid, bestLevel, engine::Random::Range(0, kMaxDraw + 1));
}

void GearBuyProbabilities::Load(const engine::TemplateReader& values) {
    for (const auto& item : values.Raw().items()) {
        if (!IsKnownKey(item.key())) values.Fail(item.key(), "is not a template value here");
    }
    // Bought arrays are indexed by best level and free arrays by offered level, hence the
    // different lengths.
    gearProbabilities = ReadArrays(values, BoughtKey, kBoughtLevels, kBestLevels);
    addGearFreeProbabilitiesByBest = ReadArrays(values, FreeKey, kBestLevels, kFreeLevels);
}

void GearBuyProbabilities::Awake() {
    using namespace Core::Patterns::Creational;
    if (!MakeSingleton(*this, Instance, DuplicatePolicy::DestroyObject)) return;
    probabilities.assign(kBoughtLevels, std::vector<int32_t>(kBestLevels));
    for (int column = 0; column < kBestLevels; ++column) {
        for (int row = 0; row < kBoughtLevels; ++row) {
            probabilities[row][column] = EntryOr0(gearProbabilities, row, column);
        }
    }
    addGearFreeProbabilities.assign(kFreeLevels, std::vector<int32_t>(kBestLevels));
    for (int row = 0; row < kFreeLevels; ++row) {
        for (int column = 0; column < kBestLevels; ++column) {
            // Swaps the indices: entry 2 of "addGearFree5Probabilities" goes to row 2, column 4,
            // the chance of level 3 at best level 5.
            addGearFreeProbabilities[row][column] =
                EntryOr0(addGearFreeProbabilitiesByBest, column, row);
        }
    }
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::GearBuyProbabilities)
