#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "game/score_math.h"

namespace Spindrel {
class ExpandArea;
class LevelHelper;
class LockedArea;
class MultiplierParent;
class OutsideGear;
}  // namespace Spindrel

namespace Spindrel::Managers {

// Whether a new best gear `level` opens the gear offer: above the remote start level and above
// the other board's best, so only a level new on both boards does.
bool IsGearOfferLevel(int32_t level, int32_t otherBoardBest, int32_t offerStartLevel);

// Owner of the live economy: the wallet, the counters, the best gear levels, the milestone level
// reported to analytics, the board snapshot and the area and line flags. Loads all of it from
// the preferences store in its creation step and writes each change back at once.
//
// Template values: "arrayLengths" {"gearLevelsPerParent", "gearLevelsPerPlace",
// "gearLevelsPerPlaceLv2", "gearsPerLevel", "isLockedAreaUnlocked", "isExpandAreaUnlocked",
// "isMultiplierAreaUnlocked"} (one entry per slot, gear level, area and line of the scene),
// "tessalyLevelLimits", "maxGearLevelLimit", "autoClickerLevel" (default of the saved key),
// "incomeMultiplierPerLevel", "gearSpeedIncreasePerLevel", "offlineEarningIncreasePerLevel".
class ScoreManager : public engine::ComponentOf<ScoreManager> {
public:
    using GearList = std::vector<engine::Handle<OutsideGear>>;

    double money = 0;          // never below 0
    double wealth = 0;         // sum of all gains since the first start
    int32_t currentLevel = 1;  // board being played; not saved
    int32_t gearLevel = 1;
    int32_t incomeLevel = 0;
    int32_t gearSpeedLevel = 0;
    int32_t offlineEarningLevel = 1;
    int32_t totalMerge = 0;
    int32_t gearInGameScore = 0;
    int32_t tessalyLevel = 1;
    std::vector<int32_t> gearLevelsPerParent;
    std::vector<int32_t> gearLevelsPerPlace;
    std::vector<int32_t> gearsPerLevel;  // entry L - 1 counts the live gears of level L
    std::vector<int32_t> isLockedAreaUnlocked;
    std::vector<int32_t> isExpandAreaUnlocked;
    std::vector<int32_t> isMultiplierAreaUnlocked;
    std::vector<int64_t> tessalyLevelLimits;  // wealth thresholds; level L ends at entry L + 1
    GearList gears;
    GearList rotatingGears;
    float incomeMultiplierPerLevel = 0;        // percent per income level
    float gearSpeedIncreasePerLevel = 0;       // percent per gear-speed level
    float offlineEarningIncreasePerLevel = 0;  // percent of hourly income per level
    bool isAutoClicker = false;
    bool isx2Income = false;
    int32_t autoClickerLevel = 0;
    int32_t maxGearLevel = 1;
    int32_t maxGearLevelLv2 = 1;
    int32_t maxGearLevelLimit = 0;  // gears of this level no longer merge
    static inline engine::Handle<ScoreManager> Instance;
    int32_t currentCostDifference = 0;
    int32_t isNextLevelUnlocked = 0;
    std::vector<int32_t> gearLevelsPerPlaceLv2;
    GearList rotatingGearsLv2;

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Start() override;

    // Adds `amount` to the wallet unless that would make it negative; a gain also adds to
    // `wealth` and may cross milestones. The display is refreshed either way.
    void ChangeMoneyValue(double amount);
    // Counts and reports a merge of two gears of `mergedGearLevel`.
    void IncreaseMergeCounter(int32_t mergedGearLevel);
    // Records `level` as the played board's best and opens the gear offer for a level new on
    // both boards.
    void CheckMaxLevel(int32_t level);
    // Advances the milestone level while `wealth` reaches the next threshold.
    void AssignTessalyLevel();
    // New economy: the three per-level percentages come from the economy manager.
    void GetCostsFromEconomyManager();
    // Multiplier lines. Re-checks the fullness of every line of the level root from line 1
    // on, with its full effect; line 0 is left as its first frame made it.
    void CheckLineMultipliers();
    // Records the opening of a line under its position in the level root's list and saves
    // every line flag; a line not in the list changes no flag.
    void UnlockMultiplierArea(const MultiplierParent& multiplierArea);

    // Areas. Records the opening of an area under its position in the level root's list and
    // saves every flag of that family; an area not in the list changes no flag.
    void UnlockArea(const LockedArea& lockedArea);
    void UnlockExpandArea(const ExpandArea& expandArea);
    // Tints the outline of every area that is still closed; after every change of money.
    void CheckLockedAreasAreUnlockable();
    // Buys board 2 when the wallet holds the level root's next-level price and saves the
    // bought flag; true once board 2 is bought.
    bool UnlockNextLevel();

    // Gear train: the lists of gears that the main gears turn.
    // Rebuilds both lists from the start slots of the two boards.
    void CheckRotatingGears();
    // Adds `targetGear` and every gear meshing with it, depth first, to the first board's list
    // when `isLv1` is set, else to the second's; a gear already listed ends that branch.
    void AddRotatingGear(OutsideGear& targetGear, bool isLv1);

    // Gear buying: the price, the free waiting slot, new gears from the buy buttons and offers.
    // `buttonIndex` is the board a gear goes to (1 or 2); a `level` of 0 is drawn.
    double GetCurrentGearCost() const;
    void IncreaseGearCost();
    bool CheckIsThereAPlaceInGearPlaces() const;
    void AddNewGear(bool isFree, int32_t level, int32_t buttonIndex);
    void AddNewGearFromOffer(int32_t level);
    void InstantiateNewGear(int32_t parentIndex, int32_t level, int32_t buttonIndex);
    int32_t GetLevelInProbabilities() const;
    // The highest level a gear bought now can have on the board in play.
    int32_t HighestBoughtLevel() const;

    // Board snapshot: the gear level in every slot, saved whenever the board changes.
    void AssignGearLevelsPerParent();
    void SaveGearsPerLevel() const;
    // The level root once start-up has made it, else null; unlike LevelHelper::Instance() it
    // never makes an empty one.
    static LevelHelper* LevelRoot();

    // Upgrades. The price of each one's next level: its cost table's entry at the current
    // level, kTopUpgradePrice once the level is past the table's second-last entry, 0 before
    // the level root exists.
    static constexpr int64_t kTopUpgradePrice = Spindrel::kTopUpgradePrice;
    int64_t GetIncomeCost() const;
    int64_t GetGearSpeedCost() const;
    int64_t GetOfflineEarningCost() const;
    // Buys the next level with money (isFree false; refused when the wallet is short or the
    // upgrade is at its top) or grants it without charge or analytics (isFree true).
    void IncreaseIncome(bool isFree);
    void SpeedButtonClick(bool isFree);
    void OfflineEarningButtonClick(bool isFree);

    // Timed boosts, granted by their buttons and offers; nothing of a running boost is saved.
    // One auto clicker: the main gears turn as if pressed and the hand taps for a duration
    // that grows with every grant (saved in "autoClickerLevel").
    void AutoClickerButton();
    // Releases the main gears once the hand's countdown of `waitSeconds` has run out after its
    // flight in, and shows the button again after the hand has flown out.
    engine::Routine CloseAutoClicker(float waitSeconds);
    // Double income for "incomeOfferTime" seconds, with its ring on the board.
    void X2IncomeOfferGained();
    engine::Routine CloseX2IncomeOffer();

private:
    using TokenMap = std::map<std::string, std::string>;

    void LoadSavedState();
    // The attribution event token of each milestone level, from the deployment settings.
    void LoadAttributionTokens();
    // Tracks the attribution event of the milestone just reached, if it has one.
    void SendAttributionLevelEvents();
    void RefreshDisplay();

    TokenMap _attributionTokens;  // milestone level as text -> event token
};

}  // namespace Spindrel::Managers
