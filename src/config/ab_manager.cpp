#include "config/ab_manager.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "config/number_text.h"
#include "core/make_singleton.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/log.h"
#include "services/remote_config.h"

namespace Spindrel::Managers {
namespace {

// A remote list: its default text and the array parsed from it.
template <class T>
struct ListField {
    std::string ABManager::*text;
    std::vector<T> ABManager::*values;
};

using Field = std::variant<float ABManager::*, int32_t ABManager::*, bool ABManager::*,
                           std::string ABManager::*, ListField<int64_t>, ListField<int32_t>>;

struct RemoteKey {
    std::string_view name;
    Field field;
};

// In the order the keys are read.
const RemoteKey kRemoteKeys[] = {
    {"splashWaitTime", &ABManager::splashWaitTime},
    {"rateUsTime", &ABManager::rateUsTime},
    {"isBoardMerge", &ABManager::isBoardMerge},
    {"rewardedWaitTextTime", &ABManager::rewardedWaitTextTime},
    {"autoClickerStartValue", &ABManager::autoClickerStartValue},
    {"autoClickerIncrementalValue", &ABManager::autoClickerIncrementalValue},
    {"incomeOfferTime", &ABManager::incomeOfferTime},
    {"offlineEarningMinShowUpTime", &ABManager::offlineEarningMinShowUpTime},
    {"x2IncomeOfferFirstWaitTime", &ABManager::x2IncomeOfferFirstWaitTime},
    {"x2IncomeAndAutoClickerOfferWaitTimeAfterInter",
     &ABManager::x2IncomeAndAutoClickerOfferWaitTimeAfterInter},
    {"autoClickerOfferFirstWaitTime", &ABManager::autoClickerOfferFirstWaitTime},
    {"bronzeCoinVolume", &ABManager::bronzeCoinVolume},
    {"coinVolume", &ABManager::coinVolume},
    {"moneyVolume", &ABManager::moneyVolume},
    {"goldBarVolume", &ABManager::goldBarVolume},
    {"gemVolume", &ABManager::gemVolume},
    {"gearKeepItOfferStartLevel", &ABManager::gearKeepItOfferStartLevel},
    {"changeFreeGearLevelInTime", &ABManager::changeFreeGearLevelInTime},
    {"isPiggyScene", &ABManager::isPiggyScene},
    {"isUpgradeMenuAB", &ABManager::isUpgradeMenuAB},
    {"isNewControl", &ABManager::isNewControl},
    {"expandAreaPrice", &ABManager::expandAreaPrice},
    {"nextLevelCost", &ABManager::nextLevelCost},
    {"fakeNextLevelCost", &ABManager::fakeNextLevelCost},
    {"areaPrices", ListField<int64_t>{&ABManager::areaPricesStr, &ABManager::areaPrices}},
    {"areaLvlRequirements",
     ListField<int32_t>{&ABManager::areaLvlRequirementsStr, &ABManager::areaLvlRequirements}},
    {"isNewEconomy", &ABManager::isNewEconomy},
    {"gearCostStartValue", &ABManager::gearCostStartValue},
    {"gearCostMultiplierPerLevel", &ABManager::gearCostMultiplierPerLevel},
    {"gearIncomesStartValue", &ABManager::gearIncomesStartValue},
    {"incomeCostDifference", &ABManager::incomeCostDifference},
    {"gearSpeedUpgradeCostDifference", &ABManager::gearSpeedUpgradeCostDifference},
    {"incomeMultiplierPerLevel", &ABManager::incomeMultiplierPerLevel},
    {"gearSpeedIncreasePerLevel", &ABManager::gearSpeedIncreasePerLevel},
    {"offlineEarningIncreasePerLevel", &ABManager::offlineEarningIncreasePerLevel},
};

constexpr std::string_view kComponentKeys[] = {"type", "enabled", "areaPricesStr",
                                               "areaLvlRequirementsStr"};

template <class... Fns>
struct Overloaded : Fns... {
    using Fns::operator()...;
};
template <class... Fns>
Overloaded(Fns...) -> Overloaded<Fns...>;

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<ListField<T>> = true;

bool IsList(const Field& field) {
    return std::visit([](const auto& f) { return kIsList<std::decay_t<decltype(f)>>; }, field);
}

// The list keys take their template text under the text field's own name.
bool IsTemplateKey(std::string_view key) {
    for (std::string_view known : kComponentKeys) {
        if (key == known) return true;
    }
    for (const RemoteKey& remote : kRemoteKeys) {
        if (key == remote.name) return !IsList(remote.field);
    }
    return false;
}

// A list whose text does not parse keeps its previous entries, so no area shifts its price.
template <class T>
void ReadList(ABManager& config, std::string_view key, const ListField<T>& list) {
    const std::string text = RemoteConfig::GetInstance().Get(key, config.*list.text);
    if (std::optional<std::vector<T>> values = ParseWholeNumberList<T>(text)) {
        config.*list.values = std::move(*values);
        return;
    }
    engine::LogWarning(
        "ABManager: \"" + std::string(key) + "\" text '" + text +
        "' is not a comma-separated list of whole numbers; the list stays as it was");
}

}  // namespace

void ABManager::Load(const engine::TemplateReader& values) {
    for (const auto& item : values.Raw().items()) {
        if (!IsTemplateKey(item.key())) values.Fail(item.key(), "is not a template value here");
    }
    for (const RemoteKey& remote : kRemoteKeys) {
        std::visit(
            Overloaded{[&](auto ABManager::*member) { values.Read(remote.name, this->*member); },
                       []<class T>(const ListField<T>&) {}},
            remote.field);
    }
    values.Read("areaPricesStr", areaPricesStr);
    values.Read("areaLvlRequirementsStr", areaLvlRequirementsStr);
}

void ABManager::Awake() {
    using namespace Core::Patterns::Creational;
    if (!MakeSingleton(*this, instance, DuplicatePolicy::DestroyObject, true)) return;
    RefreshData();
}

void ABManager::RefreshData() {
    const RemoteConfig& remote = RemoteConfig::GetInstance();
    for (const RemoteKey& key : kRemoteKeys) {
        std::visit(
            Overloaded{
                [&](float ABManager::*m) { this->*m = remote.GetFloat(key.name, this->*m); },
                [&](int32_t ABManager::*m) { this->*m = remote.GetInt(key.name, this->*m); },
                [&](bool ABManager::*m) { this->*m = remote.GetBool(key.name, this->*m); },
                [&](std::string ABManager::*m) { this->*m = remote.Get(key.name, this->*m); },
                [&]<class T>(const ListField<T>& list) { ReadList(*this, key.name, list); }},
            key.field);
    }
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::ABManager)
