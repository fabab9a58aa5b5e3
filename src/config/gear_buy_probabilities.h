#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace Spindrel::Managers {

// Percent chances of a gear's level: grid[row][column] is the chance of level row + 1 when the
// best level on the board is column + 1.
using ProbabilityGrid = std::vector<std::vector<int32_t>>;

// The level of a drawn gear: a uniform whole number d in 0..100 from engine::Random, then the
// rows of the best level's column are added from row 0 until the sum reaches d. A column that
// never reaches d gives the last row's level; a best level beyond the first row's last column
// uses that column.
int32_t DrawLevel(const ProbabilityGrid& grid, int32_t bestLevel);
// The same for a given draw `d`.
int32_t LevelForDraw(const ProbabilityGrid& grid, int32_t bestLevel, int32_t d);
// The highest level a draw can give at this best level.
int32_t HighestDrawnLevel(const ProbabilityGrid& grid, int32_t bestLevel);

// The two tables of gear-level chances: `probabilities` for bought gears, 10 levels by 30 best
// levels, and `addGearFreeProbabilities` for free gears, 27 levels by 30 best levels. Both
// grids are built from the template arrays in the creation step.
class GearBuyProbabilities : public engine::ComponentOf<GearBuyProbabilities> {
public:
    static constexpr int kBoughtLevels = 10;
    static constexpr int kFreeLevels = 27;
    static constexpr int kBestLevels = 30;

    ProbabilityGrid probabilities;
    // gearProbabilities[k] is the template array "gear(k+1)probabilities": the chance of level
    // k + 1 by best level.
    std::vector<std::vector<int32_t>> gearProbabilities;
    ProbabilityGrid addGearFreeProbabilities;
    // addGearFreeProbabilitiesByBest[m] is "addGearFree(m+1)Probabilities": the chances by
    // offered level when the best level is m + 1.
    std::vector<std::vector<int32_t>> addGearFreeProbabilitiesByBest;
    static inline engine::Handle<GearBuyProbabilities> Instance;

    // Fails the load when an array is shorter than its grid needs.
    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
};

}  // namespace Spindrel::Managers
