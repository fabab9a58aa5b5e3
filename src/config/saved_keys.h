#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every key of the saved game in the preferences store. Money keys hold money texts
// (config/money_text.h); the families are a prefix followed by an index (IndexedKey).
namespace Spindrel::SavedKeys {

inline constexpr std::string_view kMoney = "money";
inline constexpr std::string_view kWealth = "wealth";
inline constexpr std::string_view kTessalyLevel = "tessalyLevel";
inline constexpr std::string_view kGearLevel = "gearLevel";
inline constexpr std::string_view kGearScore = "gearScore";
inline constexpr std::string_view kCurrentCostDifference = "currentCostDifference";
inline constexpr std::string_view kTotalMerge = "totalMerge";
inline constexpr std::string_view kIncomeLevel = "incomeLevel";
inline constexpr std::string_view kGearSpeedLevel = "gearSpeedLevel";
inline constexpr std::string_view kOfflineEarningLevel = "offlineEarningLevel";
inline constexpr std::string_view kMaxGearLevel = "maxGearLevel";
inline constexpr std::string_view kMaxGearLevelLv2 = "maxGearLevelLv2";
inline constexpr std::string_view kAutoClickerLevel = "autoClickerLevel";
inline constexpr std::string_view kIsNextLevelUnlocked = "isNextLevelUnlocked";
inline constexpr std::string_view kLevelIndex = "LevelIndex";
inline constexpr std::string_view kTutorialPhase = "tutorialPhase";
inline constexpr std::string_view kIsIncomeOfferShowed = "isIncomeOfferShowed";
inline constexpr std::string_view kIsAutoClickerOfferShowed = "isAutoClickerOfferShowed";
inline constexpr std::string_view kIsAudio = "isAudio";
inline constexpr std::string_view kIsVibration = "isVibration";
inline constexpr std::string_view kLanguage = "language";  // locale code of the shown texts
inline constexpr std::string_view kPlayerName = "playerName";
inline constexpr std::string_view kCurrentTime = "currentTime";
inline constexpr std::string_view kLastLoginTime = "LAST_LOGIN_TIME";
inline constexpr std::string_view kUnpaidOfflineMinutes = "unpaidOfflineMinutes";

// Prefixes of the indexed families.
inline constexpr std::string_view kGearsPerLevelCount = "gearsPerLevel_count";
inline constexpr std::string_view kGearLevelsPerParent = "gearLevelsPerParent";
inline constexpr std::string_view kGearLevelsPerPlace = "gearLevelsPerPlace";
inline constexpr std::string_view kGearLevelsPerPlaceLv2 = "gearLevelsPerPlaceLv2";
inline constexpr std::string_view kIsLockedAreaUnlocked = "isLockedAreaUnlocked";
inline constexpr std::string_view kIsExpandAreaUnlocked = "isExpandAreaUnlocked";
inline constexpr std::string_view kIsMultiplierAreaUnlocked = "isMultiplierAreaUnlocked";

// Tutorial phases above this one mean the tutorial is over.
inline constexpr int kLastTutorialPhase = 6;

// The key of entry `index` of a family: the prefix directly followed by the decimal index.
inline std::string IndexedKey(std::string_view prefix, std::size_t index) {
    std::string key(prefix);
    key += std::to_string(index);
    return key;
}

}  // namespace Spindrel::SavedKeys
