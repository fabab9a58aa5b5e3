/*
 * One table, kRemoteKeys, ties each remote key to a member of ABManager and to the rule its value
 * must meet; the template load and the remote read both walk it. Load fills the members from the
 * template and fails values that break their rule. Awake then calls RefreshData, which passes each
 * key to ReadKey with the held value as the fallback, so the template values have to be in place
 * first. A remote value that breaks its rule is clamped, dropped or patched piece by piece,
 * depending on the kind of field, and a warning text is logged the first time it comes up.
 */
#include "config/ab_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <variant>

#include "config/number_text.h"
#include "config/remote_price.h"
#include "core/make_singleton.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/log.h"
#include "services/remote_config.h"

namespace Spindrel::Managers {
namespace {

// A whole number below `minimum` would break what it sets.
struct AtLeast {
    // A member pointer names the field but no object, so one constant table serves whichever
    // ABManager is being loaded or refreshed.
    int32_t ABManager::*value;
    int32_t minimum;
};

// A number held to a range: a remote value outside it is taken at the nearer end.
struct Within {
    float ABManager::*value;
    // Both ends are allowed values. The minimum must not exceed the maximum, because std::clamp
    // requires that.
    float minimum;
    float maximum;
};

// A text that must hold a price.
struct PriceText {
    std::string ABManager::*text;
};

// A remote list: the template key and field of its default text, the array parsed from it, and
// the least value of an entry.
template <class T>
struct ListField {
    std::string_view textKey;
    // Remote reads never write this text, only `values`, so it stays the template's default
    // through every refresh.
    std::string ABManager::*text = nullptr;
    std::vector<T> ABManager::*values = nullptr;
    T minimum = 0;
};

using Field = std::variant<float ABManager::*, int32_t ABManager::*, bool ABManager::*,
                           std::string ABManager::*, AtLeast, Within, PriceText, ListField<int64_t>,
                           ListField<int32_t>>;

// A new field of a kind listed in Field needs only a row in the table. A new kind also needs a
// case in the visits that have no catch-all, and a RemoteValue overload if its type is new.
struct RemoteKey {
    std::string_view name;
    Field field;
};

// No int32_t lies below this, so the minimum check of a list never rejects a piece that parses.
constexpr int32_t kAnyLevel = std::numeric_limits<int32_t>::min();

// In the order the keys are read.
const RemoteKey kRemoteKeys[] = {
    // A long wait would keep the player on the splash for good.
    {"splashWaitTime", Within{&ABManager::splashWaitTime, 0, 10}},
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
    {"expandAreaPrice", PriceText{&ABManager::expandAreaPrice}},
    {"nextLevelCost", PriceText{&ABManager::nextLevelCost}},
    {"fakeNextLevelCost", PriceText{&ABManager::fakeNextLevelCost}},
    {"areaPrices",
     ListField<int64_t>{"areaPricesStr", &ABManager::areaPricesStr, &ABManager::areaPrices, 0}},
    {"areaLvlRequirements",
     ListField<int32_t>{"areaLvlRequirementsStr", &ABManager::areaLvlRequirementsStr,
                        &ABManager::areaLvlRequirements, kAnyLevel}},
    {"isNewEconomy", &ABManager::isNewEconomy},
    // Costs and their steps from 0 up, so that no price falls below 0.
    {"gearCostStartValue", AtLeast{&ABManager::gearCostStartValue, 0}},
    {"gearCostMultiplierPerLevel", AtLeast{&ABManager::gearCostMultiplierPerLevel, 0}},
    {"gearIncomesStartValue", &ABManager::gearIncomesStartValue},
    {"incomeCostDifference", AtLeast{&ABManager::incomeCostDifference, 0}},
    {"gearSpeedUpgradeCostDifference", AtLeast{&ABManager::gearSpeedUpgradeCostDifference, 0}},
    {"incomeMultiplierPerLevel", &ABManager::incomeMultiplierPerLevel},
    {"gearSpeedIncreasePerLevel", &ABManager::gearSpeedIncreasePerLevel},
    {"offlineEarningIncreasePerLevel", &ABManager::offlineEarningIncreasePerLevel},
};

// No field takes these two keys, yet they may stand in the component's template object, so the
// unknown-key check lets them through.
constexpr std::string_view kComponentKeys[] = {"type", "enabled"};

// Merges several lambdas into one visitor by inheriting their call operators. Overload resolution
// then picks the case, and a parameter such as `const ListField<T>&` wins over `const auto&`
// because it is more specialized.
template <class... Fns>
struct Overloaded : Fns... {
    using Fns::operator()...;
};
template <class... Fns>
Overloaded(Fns...) -> Overloaded<Fns...>;

// The key a field takes its template value under: a list's default text has a name of its own.
std::string_view TemplateKey(const RemoteKey& remote) {
    return std::visit(Overloaded{[&](const auto&) { return remote.name; },
                                 []<class T>(const ListField<T>& list) { return list.textKey; }},
                      remote.field);
}

// Lists are known by the key of their default text: "areaPricesStr" passes here, while the remote
// name "areaPrices" does not.
bool IsTemplateKey(std::string_view key) {
    for (std::string_view known : kComponentKeys) {
        if (key == known) return true;
    }
    for (const RemoteKey& remote : kRemoteKeys) {
        if (key == TemplateKey(remote)) return true;
    }
    return false;
}

// The shortest text that reads back to the value.
std::string NumberText(float value) {
    // The shortest form of a float needs about 15 characters at most, so the conversion cannot run
    // out of room and its error code is not looked at. 0.1f gives "0.1".
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Shared by the load error and the remote warning. A minimum of 0 gives "whole number from 0";
// another minimum, such as kAnyLevel, goes unnamed.
std::string RequiredOf(int64_t minimum) {
    return "whole number" + (minimum == 0 ? std::string(" from 0") : std::string());
}

// Without defaults the entries end before the first bad piece; with them the default of the same
// place fills the gap. In both cases isWhole turns false.
template <class T>
WholeNumberList<T> ParseList(std::string_view text, const ListField<T>& list,
                             const std::vector<T>& defaults = {}) {
    return ReadWholeNumberList<T>(text, defaults, list.minimum);
}

// What is wrong with the value a field holds; none when it is sound.
std::optional<std::string> Problem(const ABManager& config, const Field& field) {
    using Why = std::optional<std::string>;
    // Plain fields land here, as any value of their type is accepted. The cases spell out Why as
    // their return type because std::visit needs the same one from all of them.
    return std::visit(Overloaded{[](const auto&) -> Why { return std::nullopt; },
                                 [&](const AtLeast& f) -> Why {
                                     if (config.*f.value >= f.minimum) return std::nullopt;
                                     return "must be at least " + std::to_string(f.minimum);
                                 },
                                 [&](const Within& f) -> Why {
                                     const float value = config.*f.value;
                                     // Written as a test for being inside, so that NaN, which
                                     // fails every comparison, is reported as a problem.
                                     if (value >= f.minimum && value <= f.maximum)
                                         return std::nullopt;
                                     return "must be from " + NumberText(f.minimum) + " to " +
                                            NumberText(f.maximum);
                                 },
                                 [&](const PriceText& f) -> Why {
                                     if (ParsePrice(config.*f.text)) return std::nullopt;
                                     return std::string("must hold a 64-bit whole number from 0");
                                 },
                                 [&]<class T>(const ListField<T>& list) -> Why {
                                     // No defaults are passed, so a gap cannot be papered over:
                                     // "10,,30" is refused for its empty second piece.
                                     if (ParseList(config.*list.text, list).isWhole)
                                         return std::nullopt;
                                     return "must be a comma-separated list, each piece a " +
                                            RequiredOf(list.minimum);
                                 }},
                      field);
}

// The getter of each type of field.
float RemoteValue(const RemoteConfig& remote, std::string_view key, float def) {
    // The type of `def`, which is the field's own type, selects the overload, so no bool or
    // int32_t field is read through the float getter.
    return remote.GetFloat(key, def);
}
int32_t RemoteValue(const RemoteConfig& remote, std::string_view key, int32_t def) {
    return remote.GetInt(key, def);
}
bool RemoteValue(const RemoteConfig& remote, std::string_view key, bool def) {
    return remote.GetBool(key, def);
}
std::string RemoteValue(const RemoteConfig& remote, std::string_view key, const std::string& def) {
    return remote.Get(key, def);
}

// Reads one key into its field. A value that would break its field is refused: the field keeps
// what it had, and the refusal is returned.
std::optional<std::string> ReadKey(ABManager& config, const RemoteKey& key) {
    using Why = std::optional<std::string>;
    const RemoteConfig& remote = RemoteConfig::GetInstance();
    const std::string_view name = key.name;
    return std::visit(
        Overloaded{
            [&]<class V>(V ABManager::*m) -> Why {
                // The fallback is what the field holds now, which after an earlier refresh may be
                // a remote value rather than the template's.
                config.*m = RemoteValue(remote, name, config.*m);
                return std::nullopt;
            },
            [&](const AtLeast& f) -> Why {
                const int32_t read = RemoteValue(remote, name, config.*f.value);
                if (read >= f.minimum) {
                    config.*f.value = read;
                    return std::nullopt;
                }
                return "value " + std::to_string(read) + " is below " + std::to_string(f.minimum) +
                       "; it stays " + std::to_string(config.*f.value);
            },
            [&](const Within& f) -> Why {
                const float read = RemoteValue(remote, name, config.*f.value);
                if (read >= f.minimum && read <= f.maximum) {
                    config.*f.value = read;
                    return std::nullopt;
                }
                // NaN has to be caught before the clamp, since std::clamp would hand it back
                // unchanged and it would end up in the field.
                if (std::isnan(read))
                    return "value is no number; it stays " + NumberText(config.*f.value);
                // For splashWaitTime, with its range of 0 to 10, a remote 25 is stored as 10 and a
                // remote -1 as 0.
                config.*f.value = std::clamp(read, f.minimum, f.maximum);
                return "value " + NumberText(read) + " is outside " + NumberText(f.minimum) +
                       " to " + NumberText(f.maximum) + "; held to " + NumberText(config.*f.value);
            },
            [&](const PriceText& f) -> Why {
                std::string read = RemoteValue(remote, name, config.*f.text);
                // A text equal to the held one passes without being parsed, so a key with no
                // remote value gives no warning, whatever the field holds.
                if (read == config.*f.text || ParsePrice(read)) {
                    config.*f.text = std::move(read);
                    return std::nullopt;
                }
                return "text '" + read + "' is no 64-bit whole number from 0; it stays '" +
                       config.*f.text + "'";
            },
            // A bad or missing piece takes the default's piece of its place, so that no area
            // shifts its price or loses it.
            [&]<class T>(const ListField<T>& list) -> Why {
                const std::string& builtIn = config.*list.text;
                const std::string read = RemoteValue(remote, name, builtIn);
                // The default text was judged when the template was loaded, so it is parsed
                // without a warning here.
                if (read == builtIn) {
                    config.*list.values = ParseList(builtIn, list).entries;
                    return std::nullopt;
                }
                // With the default "100,200,300", a remote "150,x" gives 150, 200, 300: the bad
                // second piece and the absent third come from the default. Good pieces beyond the
                // default's length are kept as well.
                WholeNumberList<T> parsed = ParseList(read, list, ParseList(builtIn, list).entries);
                config.*list.values = std::move(parsed.entries);
                if (parsed.isWhole) return std::nullopt;
                return "text '" + read + "' has pieces that are no " + RequiredOf(list.minimum) +
                       ", or too few; the default '" + builtIn + "' stands in piece by piece";
            }},
        key.field);
}

}  // namespace

void ABManager::Load(const engine::TemplateReader& values) {
    // Checks the raw object first, so that a misspelt key is reported instead of leaving its field
    // silently at the initial value.
    for (const auto& item : values.Raw().items()) {
        if (!IsTemplateKey(item.key())) values.Fail(item.key(), "is not a template value here");
    }
    for (const RemoteKey& remote : kRemoteKeys) {
        const std::string_view key = TemplateKey(remote);
        std::visit(
            Overloaded{[&](auto ABManager::*m) { values.Read(key, this->*m); },
                       [&](const AtLeast& f) { values.Read(key, this->*f.value); },
                       [&](const Within& f) { values.Read(key, this->*f.value); },
                       [&](const PriceText& f) { values.Read(key, this->*f.text); },
                       [&]<class T>(const ListField<T>& f) { values.Read(key, this->*f.text); }},
            remote.field);
        // An absent key leaves the initial value in place, and that value is not held to the
        // field's rule.
        if (!values.Raw().contains(key)) continue;
        if (std::optional<std::string> problem = Problem(*this, remote.field)) {
            values.Fail(key, *problem);
        }
    }
}

void ABManager::Awake() {
    using namespace Core::Patterns::Creational;
    // When this is false the object must not go on as the shared instance, so it reads no remote
    // values.
    if (!MakeSingleton(*this, instance, DuplicatePolicy::DestroyObject, true)) return;
    // Also fills areaPrices and areaLvlRequirements for the first time, as Load reads only their
    // texts.
    RefreshData();
}

void ABManager::RefreshData() {
    for (const RemoteKey& key : kRemoteKeys) {
        std::optional<std::string> refusal = ReadKey(*this, key);
        if (!refusal) continue;
        std::string warning = "ABManager: remote \"" + std::string(key.name) + "\" " + *refusal;
        // The whole text is the set's key, so a repeated refresh with the same bad value stays
        // quiet, while a different bad value for the same key is logged again.
        if (_refusals.insert(warning).second) engine::LogWarning(warning);
    }
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::ABManager)
