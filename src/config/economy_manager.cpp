#include "config/economy_manager.h"

#include "config/ab_manager.h"
#include "core/make_singleton.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace Spindrel::Managers {
namespace {

// Entry p is the income of a gear of level p, from 0 (unused) to the highest level, 30, which
// merging can still make.
constexpr int kGearLevels = 31;

}  // namespace

void EconomyManager::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "enabled", "gearCostStartValue", "gearCostMultiplierPerLevel",
                             "gearIncomesPerLevel", "incomeCostDifference",
                             "gearSpeedUpgradeCostDifference", "incomeMultiplierPerLevel",
                             "gearSpeedIncreasePerLevel", "offlineEarningIncreasePerLevel"});
    values.Read("gearCostStartValue", gearCostStartValue);
    values.Read("gearCostMultiplierPerLevel", gearCostMultiplierPerLevel);
    values.Read("gearIncomesPerLevel", gearIncomesPerLevel);
    values.Read("incomeCostDifference", incomeCostDifference);
    values.Read("gearSpeedUpgradeCostDifference", gearSpeedUpgradeCostDifference);
    values.Read("incomeMultiplierPerLevel", incomeMultiplierPerLevel);
    values.Read("gearSpeedIncreasePerLevel", gearSpeedIncreasePerLevel);
    values.Read("offlineEarningIncreasePerLevel", offlineEarningIncreasePerLevel);
}

void EconomyManager::Awake() {
    using namespace Core::Patterns::Creational;
    if (!MakeSingleton(*this, Instance, DuplicatePolicy::DestroyObject)) return;
    const ABManager* config = ABManager::instance.Get();
    if (config && config->isNewEconomy) CopyRemoteValues();
}

void EconomyManager::CopyRemoteValues() {
    const ABManager& config = *ABManager::instance;
    gearCostStartValue = config.gearCostStartValue;
    gearCostMultiplierPerLevel = config.gearCostMultiplierPerLevel;
    gearIncomesPerLevel.assign(kGearLevels, 0);
    for (int level = 0; level < kGearLevels; ++level) {
        gearIncomesPerLevel[level] = int64_t{config.gearIncomesStartValue} * (int64_t{1} << level);
    }
    incomeCostDifference = config.incomeCostDifference;
    gearSpeedUpgradeCostDifference = config.gearSpeedUpgradeCostDifference;
    incomeMultiplierPerLevel = config.incomeMultiplierPerLevel;
    gearSpeedIncreasePerLevel = config.gearSpeedIncreasePerLevel;
    offlineEarningIncreasePerLevel = config.offlineEarningIncreasePerLevel;
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::EconomyManager)
