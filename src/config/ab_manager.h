#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace Spindrel::Managers {

// Holder of every value the publisher may tune remotely. Each field is its key's default and
// keeps its value when the remote configuration holds none. Lives in the splash scene and
// survives scene loads; every template value of the object may replace an initial value.
class ABManager : public engine::ComponentOf<ABManager> {
public:
    static inline engine::Handle<ABManager> instance;

    float splashWaitTime = 3;  // s
    float rateUsTime = 3;      // s
    bool isBoardMerge = false;
    float rewardedWaitTextTime = 2;                            // s
    float autoClickerStartValue = 30;                          // s
    float autoClickerIncrementalValue = 45;                    // s per auto clicker already granted
    float incomeOfferTime = 30;                                // s
    float offlineEarningMinShowUpTime = 3;                     // min
    float x2IncomeOfferFirstWaitTime = 300;                    // s
    float x2IncomeAndAutoClickerOfferWaitTimeAfterInter = 15;  // s
    float autoClickerOfferFirstWaitTime = 600;                 // s
    float bronzeCoinVolume = 0;
    float coinVolume = 0;
    float moneyVolume = 0;
    float goldBarVolume = 0;
    float gemVolume = 0;
    int32_t gearKeepItOfferStartLevel = 4;
    int32_t changeFreeGearLevelInTime = 0;  // s
    bool isPiggyScene = false;
    bool isUpgradeMenuAB = false;
    bool isNewControl = false;
    std::string expandAreaPrice;    // decimal int64
    std::string nextLevelCost;      // decimal int64
    std::string fakeNextLevelCost;  // decimal int64
    std::vector<int64_t> areaPrices;
    std::vector<int32_t> areaLvlRequirements;
    bool isNewEconomy = false;
    int32_t gearCostStartValue = 0;
    int32_t gearCostMultiplierPerLevel = 0;
    int32_t gearIncomesStartValue = 0;
    int32_t incomeCostDifference = 0;
    int32_t gearSpeedUpgradeCostDifference = 0;
    float incomeMultiplierPerLevel = 0;        // %
    float gearSpeedIncreasePerLevel = 0;       // %
    float offlineEarningIncreasePerLevel = 0;  // %

    std::string areaPricesStr;           // default text of "areaPrices"
    std::string areaLvlRequirementsStr;  // default text of "areaLvlRequirements"

    // Template values: any key of the table under its field's name, and the two list texts.
    // A price text, a list text or a cost step that is no value of its kind fails the load.
    void Load(const engine::TemplateReader& values) override;
    void Awake() override;

    // Reads every key once more, in table order; lists are parsed as they are read. A remote
    // price text that is no whole number from 0, or a cost step below 0, is refused and its
    // field keeps what it had; a list piece that is no such number, or one the remote list
    // lacks, takes the piece of its place in the default text. Each refusal is logged once.
    void RefreshData();

private:
    std::set<std::string> _refusals;  // warnings already given
};

}  // namespace Spindrel::Managers
