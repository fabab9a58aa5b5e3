#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace Spindrel::Managers {

// The economy parameters of the new economy. With the remote flag "isNewEconomy" set, its
// creation step replaces the template values by the remote ones; the level root and the score
// manager then copy from here. It must be created after ABManager and before ScoreManager.
class EconomyManager : public engine::ComponentOf<EconomyManager> {
public:
    int32_t gearCostStartValue = 0;
    int32_t gearCostMultiplierPerLevel = 0;
    std::vector<int64_t> gearIncomesPerLevel;  // income of one turning step; entry L for level L
    int32_t incomeCostDifference = 0;
    int32_t gearSpeedUpgradeCostDifference = 0;
    float incomeMultiplierPerLevel = 0;        // %
    float gearSpeedIncreasePerLevel = 0;       // %
    float offlineEarningIncreasePerLevel = 0;  // %
    static inline engine::Handle<EconomyManager> Instance;

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;

private:
    void CopyRemoteValues();
};

}  // namespace Spindrel::Managers
