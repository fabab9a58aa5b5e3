/*
 * Tells which type a saved key must have, by looking for its exact name in the text and int lists
 * and then trying the indexed families. A new key has to join one of these lists, or KindOf gives
 * none for it.
 */
#include "config/saved_key_kinds.h"

#include <algorithm>

#include "config/saved_keys.h"

namespace Spindrel::SavedKeys {
namespace {

constexpr std::string_view kTextKeys[] = {kMoney, kWealth, kPlayerName, kLanguage, kLastLoginTime};
constexpr std::string_view kIntKeys[] = {
    kTessalyLevel, kGearLevel,       kGearScore,           kCurrentCostDifference,
    kTotalMerge,   kIncomeLevel,     kGearSpeedLevel,      kOfflineEarningLevel,
    kMaxGearLevel, kMaxGearLevelLv2, kAutoClickerLevel,    kIsNextLevelUnlocked,
    kLevelIndex,   kTutorialPhase,   kIsIncomeOfferShowed, kIsAutoClickerOfferShowed,
    kIsAudio,      kIsVibration,     kCurrentTime,         kUnpaidOfflineMinutes};
// Families of int entries.
constexpr std::string_view kIntFamilies[] = {
    kGearLevelsPerPlaceLv2, kGearsPerLevelCount,   kGearLevelsPerParent,     kGearLevelsPerPlace,
    kIsLockedAreaUnlocked,  kIsExpandAreaUnlocked, kIsMultiplierAreaUnlocked};

// The decimal index of a family entry: digits without a leading zero (but "0" itself).
bool IsIndex(std::string_view text) {
    // IndexedKey writes neither a bare prefix nor an index like "07", so such keys belong to no
    // family.
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <std::size_t N>
bool IsOneOf(std::string_view key, const std::string_view (&keys)[N]) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

}  // namespace

std::optional<Kind> KindOf(std::string_view key) {
    if (IsOneOf(key, kTextKeys)) return Kind::Text;
    if (IsOneOf(key, kIntKeys)) return Kind::Int;
    for (std::string_view family : kIntFamilies) {
        // One prefix may begin another: "gearLevelsPerPlaceLv23" also starts with
        // "gearLevelsPerPlace", but the rest, "Lv23", is no index, so the order of the families
        // does not matter.
        if (key.starts_with(family) && IsIndex(key.substr(family.size()))) return Kind::Int;
    }
    return std::nullopt;
}

}  // namespace Spindrel::SavedKeys
