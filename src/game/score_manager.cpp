/*
 * Loads the saved economy at start-up and applies changes of money, merges and best gear levels to
 * memory, the preferences store and the display. Load sizes the lists and sets template values,
 * which Awake then uses as limits and defaults for reading the save, so Load has to run first. A
 * gain passes through ChangeMoneyValue into wealth, and wealth drives the milestone loop, which
 * saves the level, signals LevelManager and sends attribution events. Spending lowers only money,
 * so milestones never go back.
 */
#include "game/score_manager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "config/ab_manager.h"
#include "config/economy_manager.h"
#include "config/money_text.h"
#include "config/saved_keys.h"
#include "core/make_singleton.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/prefs.h"
#include "game/level_manager.h"
#include "platform/services.h"
#include "services/attribution.h"
#include "services/params.h"
#include "services/tessaly.h"
#include "ui/leader_board_manager.h"
#include "ui/sound_effects.h"
#include "ui/ui_manager.h"

namespace Spindrel::Managers {
namespace {

namespace Keys = SavedKeys;
using engine::PlayerPrefs;

// Pairs a field with its key, so LoadSavedState can read the plain integers in one loop. The table
// serves loading only; the code that changes a field has to save it under the same key.
struct SavedInt {
    int32_t ScoreManager::*field;
    std::string_view key;
};

// In load order; each field's value at creation is its key's default.
const SavedInt kSavedInts[] = {
    {&ScoreManager::tessalyLevel, Keys::kTessalyLevel},
    {&ScoreManager::isNextLevelUnlocked, Keys::kIsNextLevelUnlocked},
    {&ScoreManager::gearInGameScore, Keys::kGearScore},
    {&ScoreManager::totalMerge, Keys::kTotalMerge},
    {&ScoreManager::gearLevel, Keys::kGearLevel},
    {&ScoreManager::incomeLevel, Keys::kIncomeLevel},
    {&ScoreManager::gearSpeedLevel, Keys::kGearSpeedLevel},
    {&ScoreManager::offlineEarningLevel, Keys::kOfflineEarningLevel},
    {&ScoreManager::maxGearLevel, Keys::kMaxGearLevel},
    {&ScoreManager::maxGearLevelLv2, Keys::kMaxGearLevelLv2},
    {&ScoreManager::currentCostDifference, Keys::kCurrentCostDifference},
    {&ScoreManager::autoClickerLevel, Keys::kAutoClickerLevel},
};

// A list saved as one integer per entry, under a key built from the prefix and the index.
struct SavedFamily {
    std::vector<int32_t> ScoreManager::*field;
    std::string_view name;  // of the field, under the template's "arrayLengths"
    std::string_view prefix;
};

// In load order.
const SavedFamily kSavedFamilies[] = {
    {&ScoreManager::gearsPerLevel, "gearsPerLevel", Keys::kGearsPerLevelCount},
    {&ScoreManager::gearLevelsPerParent, "gearLevelsPerParent", Keys::kGearLevelsPerParent},
    {&ScoreManager::gearLevelsPerPlace, "gearLevelsPerPlace", Keys::kGearLevelsPerPlace},
    {&ScoreManager::gearLevelsPerPlaceLv2, "gearLevelsPerPlaceLv2", Keys::kGearLevelsPerPlaceLv2},
    {&ScoreManager::isLockedAreaUnlocked, "isLockedAreaUnlocked", Keys::kIsLockedAreaUnlocked},
    {&ScoreManager::isExpandAreaUnlocked, "isExpandAreaUnlocked", Keys::kIsExpandAreaUnlocked},
    {&ScoreManager::isMultiplierAreaUnlocked, "isMultiplierAreaUnlocked",
     Keys::kIsMultiplierAreaUnlocked},
};

constexpr std::size_t kOpenMultiplierLines = 2;  // lines open in a new game

// The best levels of the board being played and of the other board.
struct Board {
    int32_t ScoreManager::*best;
    int32_t ScoreManager::*otherBest;
    std::string_view key;
};

// Indexed by currentLevel - 1, so the row order must follow the board numbers. The second row
// swaps the two fields, which lets CheckMaxLevel treat both boards alike.
const Board kBoards[] = {
    {&ScoreManager::maxGearLevel, &ScoreManager::maxGearLevelLv2, Keys::kMaxGearLevel},
    {&ScoreManager::maxGearLevelLv2, &ScoreManager::maxGearLevel, Keys::kMaxGearLevelLv2},
};

// Neither amount is ever below 0, so a saved text below 0 reads as 0, as an unreadable one does.
double SavedMoney(std::string_view key) {
    return std::max(ParseMoneyText(PlayerPrefs::GetString(key, "0")).value_or(0), 0.0);
}

// Stored as text that SavedMoney parses back, so the two formats must change together.
void SaveMoney(std::string_view key, double amount) {
    PlayerPrefs::SetString(key, MoneyText(amount));
}

// Sizes each saved list to its length under "arrayLengths" (zeros until the save is read).
void ReadArrayLengths(const engine::TemplateReader& values, std::string_view key,
                      ScoreManager& score) {
    const engine::TemplateReader lengths = values.Child(key);
    for (const SavedFamily& family : kSavedFamilies) {
        // The present size is the default, so a list whose name is absent keeps its length.
        int length = static_cast<int>((score.*family.field).size());
        lengths.Read(family.name, length);
        // Reported before the cast below, where -1 would turn into an enormous size.
        if (length < 0) lengths.Fail(family.name, "must not be negative");
        (score.*family.field).assign(static_cast<std::size_t>(length), 0);
    }
}

}  // namespace

bool IsGearOfferLevel(int32_t level, int32_t otherBoardBest, int32_t offerStartLevel) {
    return level > offerStartLevel && level > otherBoardBest;
}

void ScoreManager::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<ScoreManager>;
    static constexpr engine::Field<ScoreManager> kFields[] = {
        {"arrayLengths", &ReadArrayLengths},
        F::Value<&ScoreManager::tessalyLevelLimits>("tessalyLevelLimits"),
        F::Value<&ScoreManager::maxGearLevelLimit>("maxGearLevelLimit"),
        F::Value<&ScoreManager::autoClickerLevel>("autoClickerLevel"),
        F::Value<&ScoreManager::incomeMultiplierPerLevel>("incomeMultiplierPerLevel"),
        F::Value<&ScoreManager::gearSpeedIncreasePerLevel>("gearSpeedIncreasePerLevel"),
        F::Value<&ScoreManager::offlineEarningIncreasePerLevel>("offlineEarningIncreasePerLevel"),
    };
    engine::LoadFields(values, *this, kFields);
}

void ScoreManager::Awake() {
    using namespace Core::Patterns::Creational;
    // A duplicate stops here, before it reads the save or replaces anything.
    if (!MakeSingleton(*this, Instance, DuplicatePolicy::DestroyObject)) return;
    GetCostsFromEconomyManager();
    LoadSavedState();
    LoadAttributionTokens();
}

void ScoreManager::LoadSavedState() {
    for (const SavedInt& saved : kSavedInts) {
        // The field's present value is the fallback, so autoClickerLevel falls back to its
        // template value in a new game.
        this->*saved.field = PlayerPrefs::GetInt(saved.key, this->*saved.field);
    }
    money = SavedMoney(Keys::kMoney);
    wealth = SavedMoney(Keys::kWealth);
    for (const SavedFamily& family : kSavedFamilies) {
        std::vector<int32_t>& entries = this->*family.field;
        // The template's length sets how many entries are read; saved entries beyond it stay
        // unread.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            entries[i] = PlayerPrefs::GetInt(Keys::IndexedKey(family.prefix, i), 0);
        }
    }
    // Reads the first lines a second time with a default of 1, because the loop above gave 0 to
    // keys not saved yet. A saved 0 still stays 0, and the size check covers a shorter list.
    for (std::size_t i = 0; i < isMultiplierAreaUnlocked.size() && i < kOpenMultiplierLines; ++i) {
        isMultiplierAreaUnlocked[i] =
            PlayerPrefs::GetInt(Keys::IndexedKey(Keys::kIsMultiplierAreaUnlocked, i), 1);
    }
}

void ScoreManager::LoadAttributionTokens() {
    const platform::DeploymentValues* deployment = platform::CurrentServices().deployment;
    std::optional<TokenMap> tokens =
        deployment ? deployment->GetObject("attributionTokens") : std::nullopt;
    // Missing settings leave an empty map, so milestones are still reached but track no
    // attribution event.
    _attributionTokens = tokens.value_or(TokenMap());
}

void ScoreManager::GetCostsFromEconomyManager() {
    const ABManager* config = ABManager::instance.Get();
    const EconomyManager* economy = EconomyManager::Instance.Get();
    // The three percentages are replaced together or not at all; otherwise the template values
    // stay in force.
    if (!config || !config->isNewEconomy || !economy) return;
    incomeMultiplierPerLevel = economy->incomeMultiplierPerLevel;
    gearSpeedIncreasePerLevel = economy->gearSpeedIncreasePerLevel;
    offlineEarningIncreasePerLevel = economy->offlineEarningIncreasePerLevel;
}

void ScoreManager::Start() {
    UIManager* ui = UIManager::Instance.Get();
    const bool isTutorialDone =
        PlayerPrefs::GetInt(Keys::kTutorialPhase, 0) > Keys::kLastTutorialPhase;
    // Runs as a routine because the opening may wait for an advert and the level root, while the
    // rest of Start goes on.
    if (ui && isTutorialDone) StartCoroutine(ui->OpenOfflineEarningPopUp());
    if (ui) ui->UpdateMoneyText();
    if (LeaderBoardManager* board = LeaderBoardManager::Instance()) {
        StartCoroutine(board->UpdateLeaderBoard());
    }
}

void ScoreManager::ChangeMoneyValue(double amount) {
    const double changed = money + amount;
    // A cost above the wallet is dropped whole: with 50 in hand, -80 leaves 50 and saves nothing.
    // The caller gets no result, so it must compare the price with money beforehand.
    if (changed >= 0) {
        money = changed;
        SaveMoney(Keys::kMoney, money);
        if (amount > 0) {
            // Raised before AssignTessalyLevel, which compares the new total with the thresholds.
            wealth += amount;
            AssignTessalyLevel();
            SaveMoney(Keys::kWealth, wealth);
        }
    }
    RefreshDisplay();
    CheckLockedAreasAreUnlockable();
}

// Without a UIManager nothing is drawn, but the money change before it stands.
void ScoreManager::RefreshDisplay() {
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return;
    ui->UpdateMoneyText();
    ui->UpdateIncrementals();
    ui->ChangeButtonsActivities();
    ui->ChangeActivityOfNextLevelButton();
}

// The threshold of level L is entry L + 1. A saved level outside the table compares nothing.
void ScoreManager::AssignTessalyLevel() {
    // Loops because one gain can cross several thresholds. With limits {0, 100, 500, 2000}, level
    // 1 and wealth 600, entry 2 (500) is reached and the level becomes 2; entry 3 (2000) is not,
    // so the loop ends.
    for (;;) {
        // Widened to 64 bits so that adding 1 to a huge saved level cannot overflow.
        const int64_t next = int64_t{tessalyLevel} + 1;
        if (next < 0 || next >= static_cast<int64_t>(tessalyLevelLimits.size())) return;
        if (wealth < static_cast<double>(tessalyLevelLimits[next])) return;
        LevelManager* levelManager = LevelManager::Instance();
        // Called while tessalyLevel still holds the finished level; GameStart follows once the new
        // one is set and saved.
        if (levelManager) levelManager->LevelComplete();
        ++tessalyLevel;
        if (LeaderBoardManager* board = LeaderBoardManager::Instance()) {
            StartCoroutine(board->UpdateLeaderBoard());
        }
        PlayerPrefs::SetInt(Keys::kTessalyLevel, tessalyLevel);
        if (levelManager) levelManager->GameStart();
        SendAttributionLevelEvents();
    }
}

// Called once per level reached, so each milestone is tracked once, not on every later gain.
void ScoreManager::SendAttributionLevelEvents() {
    // Looks up the level just reached, as decimal text such as "3", so it must run after the
    // increment.
    const auto token = _attributionTokens.find(std::to_string(tessalyLevel));
    if (token != _attributionTokens.end() && !token->second.empty()) {
        Attribution::TrackEvent(token->second);
    }
}

void ScoreManager::IncreaseMergeCounter(int32_t mergedGearLevel) {
    // Counted before the event is sent, so the reported merge_count includes this merge.
    ++totalMerge;
    PlayerPrefs::SetInt(Keys::kTotalMerge, totalMerge);
    PlaySoundEffect(SoundClips::kMerge);
    Tessaly::Event("upgrade", tessalyLevel,
                   Params::New()
                       .Set("upgrade_name", "merge")
                       .Set("value", mergedGearLevel)
                       .Set("merge_count", totalMerge));
}

void ScoreManager::CheckMaxLevel(int32_t level) {
    // Keeps the table index in range; for another board number nothing is recorded.
    if (currentLevel < 1 || currentLevel > static_cast<int32_t>(std::size(kBoards))) return;
    const Board& board = kBoards[currentLevel - 1];
    // A best level only rises, so reaching the same level again neither saves nor opens an offer.
    if (level <= this->*board.best) return;
    this->*board.best = level;
    const ABManager* config = ABManager::instance.Get();
    // With a start level of 5 and 7 as the other board's best, level 6 is recorded without an
    // offer, while 8 opens one. Without a config there is no offer, but the best is still saved.
    const bool isOfferLevel =
        config && level > config->gearKeepItOfferStartLevel && level > this->*board.otherBest;
    if (UIManager* ui = UIManager::Instance.Get(); ui && isOfferLevel) ui->GearOfferPopUpOpen();
    PlayerPrefs::SetInt(board.key, level);
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::ScoreManager)
