/*
 * Holds one set of economy numbers, taken from the template and, when ABManager's isNewEconomy is
 * set, overwritten as a whole by the remote ones. Load fills the fields, then Awake claims the
 * singleton and decides whether CopyRemoteValues runs. The copy is made once, so a later
 * ABManager::RefreshData does not change these fields.
 */
#include "config/economy_manager.h"

#include "config/ab_manager.h"
#include "core/make_singleton.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"

namespace Spindrel::Managers {
namespace {

// Entry p is the income of a gear of level p, from 0 (unused) to the highest level, 30, which
// merging can still make.
constexpr int kGearLevels = 31;

}  // namespace

void EconomyManager::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<EconomyManager>;
    // The template lists the income of each level, whereas the remote side has only a start value
    // from which CopyRemoteValues builds that list.
    static constexpr engine::Field<EconomyManager> kFields[] = {
        F::Value<&EconomyManager::gearCostStartValue>("gearCostStartValue"),
        F::Value<&EconomyManager::gearCostMultiplierPerLevel>("gearCostMultiplierPerLevel"),
        F::Value<&EconomyManager::gearIncomesPerLevel>("gearIncomesPerLevel"),
        F::Value<&EconomyManager::incomeCostDifference>("incomeCostDifference"),
        F::Value<&EconomyManager::gearSpeedUpgradeCostDifference>("gearSpeedUpgradeCostDifference"),
        F::Value<&EconomyManager::incomeMultiplierPerLevel>("incomeMultiplierPerLevel"),
        F::Value<&EconomyManager::gearSpeedIncreasePerLevel>("gearSpeedIncreasePerLevel"),
        F::Value<&EconomyManager::offlineEarningIncreasePerLevel>("offlineEarningIncreasePerLevel"),
    };
    engine::LoadFields(values, *this, kFields);
}

void EconomyManager::Awake() {
    using namespace Core::Patterns::Creational;
    if (!MakeSingleton(*this, Instance, DuplicatePolicy::DestroyObject)) return;
    // With no ABManager alive the template values stay in force.
    const ABManager* config = ABManager::instance.Get();
    if (config && config->isNewEconomy) CopyRemoteValues();
}

void EconomyManager::CopyRemoteValues() {
    // Dereferenced without a check, because Awake calls this only after finding the instance.
    const ABManager& config = *ABManager::instance;
    gearCostStartValue = config.gearCostStartValue;
    gearCostMultiplierPerLevel = config.gearCostMultiplierPerLevel;
    gearIncomesPerLevel.assign(kGearLevels, 0);
    for (int level = 0; level < kGearLevels; ++level) {
        // Income doubles with each level: a start value of 5 gives 10 at level 1 and 40 at level
        // 3. Both factors are 64-bit because 5 * 2^30 already exceeds int32_t; the largest product
        // stays within 2^61.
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
