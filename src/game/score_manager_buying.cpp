/*
 * Brings new gears into the waiting slots, whether bought, given or offered, and prices the next
 * one. AddNewGear and AddNewGearFromOffer first settle on a slot: a free one, or one cleared by
 * returning a weaker gear to the pool. InstantiateNewGear then fills it, raises the counters and
 * saves the board, and FinishNewGear refreshes the UI and moves the tutorial on. The tutorial
 * phase steers the whole path, as it can pause buying, fix the slot or lock a gear.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "board/gear_place.h"
#include "board/outside_gear.h"
#include "config/gear_buy_probabilities.h"
#include "config/money_text.h"
#include "config/saved_keys.h"
#include "core/c_pool.h"
#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "game/score_math.h"
#include "services/params.h"
#include "services/tessaly.h"
#include "ui/buttons/gear_button.h"
#include "ui/sound_effects.h"
#include "ui/ui_manager.h"

namespace Spindrel::Managers {
namespace {

namespace Keys = SavedKeys;
using Places = std::vector<engine::Handle<GearPlace>>;

constexpr std::string_view kGearPool = "outsideGear";
constexpr int32_t kFirstBoard = 1;
constexpr int32_t kSecondBoard = 2;
constexpr int32_t kLowestReplacingLevel = 2;  // a free gear below it never replaces a waiting one
// Compared with gearLevel after the new gear has raised it. Counting from 1 with paid gears only,
// the first buy gives 2 and leaves the price difference alone, and the second gives 3 and starts
// the rise.
constexpr int32_t kCostRiseFromGearLevel = 3;
constexpr int32_t kFirstGearPhase = 0;  // the tutorial's buy, which goes to slot 0
constexpr int32_t kSecondGearPhase = 3;

// While the tutorial asks for a drop and a tap, no gear is bought or offered.
bool IsBuyingPaused(int32_t phase) {
    return phase == 1 || phase == 2;
}

int32_t TutorialPhase() {
    const UIManager* ui = UIManager::Instance.Get();
    // Without a UI manager the phase reads as 0, so buying is not paused and slot 0 is preferred
    // while it is free.
    return ui ? ui->tutorialPhase : kFirstGearPhase;
}

// The waiting slots of board 1 or 2; none for another board, or before the level root exists
// and has put the saved board back.
const Places* WaitingPlaces(int32_t board) {
    const LevelHelper* root = ScoreManager::LevelRoot();
    if (!root || !root->HasRestoredBoard()) return nullptr;
    if (board == kFirstBoard) return &root->gearPlaceParents;
    if (board == kSecondBoard) return &root->gearPlaceParentsLv2;
    return nullptr;
}

engine::GameObject* WaitingHolder(int32_t board, int32_t slot) {
    const Places* places = WaitingPlaces(board);
    if (!places || slot < 0 || static_cast<std::size_t>(slot) >= places->size()) return nullptr;
    const GearPlace* place = (*places)[static_cast<std::size_t>(slot)].Get();
    return place ? place->gearParent.Get() : nullptr;
}

bool IsFree(const Places& places, std::size_t slot) {
    // A slot past the end or with an empty handle counts as taken, so no gear is sent there.
    return slot < places.size() && places[slot] && places[slot]->CheckIsEmpty();
}

// Drawn evenly among the free slots of the board, so a nearly full board never keeps drawing
// taken ones; slot 0 for the tutorial's first gear. None when every slot is taken.
std::optional<int32_t> DrawFreeSlot(const Places& places) {
    if (TutorialPhase() == kFirstGearPhase && IsFree(places, 0)) return 0;
    std::vector<int32_t> free;
    for (std::size_t slot = 0; slot < places.size(); ++slot) {
        if (IsFree(places, slot)) free.push_back(static_cast<int32_t>(slot));
    }
    if (free.empty()) return std::nullopt;
    // The draw picks an index into `free`, not a slot: with slots 1, 4 and 6 free, index 1 gives
    // slot 4.
    return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

OutsideGear* WaitingGear(const GearPlace* place) {
    if (!place || !place->gearParent || place->CheckIsEmpty()) return nullptr;
    return place->gearParent->GetComponentInChildren<OutsideGear>();
}

// Gives the lowest waiting gear strictly below `level` (the first of equals) back to the pool;
// its slot, or none when no waiting gear is below `level`.
std::optional<int32_t> RemoveLowestWaitingGear(ScoreManager& score, const Places& places,
                                               int32_t level) {
    OutsideGear* lowest = nullptr;
    int32_t slot = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        OutsideGear* gear = WaitingGear(places[i].Get());
        // Equal levels are skipped on both sides, so the earliest of the lowest gears wins. For
        // waiting levels 4, 2, 2, 3 and a new level 4, the 4 is not below it, slot 1 is taken as
        // lowest, and the second 2 and the 3 do not beat it, so slot 1 is returned.
        if (!gear || gear->level >= level || (lowest && gear->level >= lowest->level)) continue;
        lowest = gear;
        slot = static_cast<int32_t>(i);
    }
    if (!lowest) return std::nullopt;
    // The gear must leave both the list and its holder before the slot is reused. Still attached,
    // it could be the one found when AssignGearLevelsPerParent searches the slot for a gear.
    std::erase(score.gears, engine::Handle<OutsideGear>(lowest));
    lowest->gameObject().SetParent(nullptr);
    lowest->ReturnPool();
    // Levels count from 1 and entries from 0, so a level 3 gear is taken off entry 2. A level
    // outside the table changes no count.
    const int32_t entry = lowest->level - 1;
    if (entry >= 0 && static_cast<std::size_t>(entry) < score.gearsPerLevel.size()) {
        --score.gearsPerLevel[static_cast<std::size_t>(entry)];
    }
    return slot;
}

// A gear given or bought into a free slot of `board`; false when none was made.
bool PutInFreeSlot(ScoreManager& score, bool isFree, int32_t level, int32_t board) {
    if (!isFree && score.GetCurrentGearCost() > score.money) return false;
    if (IsBuyingPaused(TutorialPhase())) return false;
    const Places* places = WaitingPlaces(board);
    const std::optional<int32_t> slot = places ? DrawFreeSlot(*places) : std::nullopt;
    if (!slot) return false;
    // Level 0 asks for a level drawn from the probabilities of the current board; another value is
    // used as given.
    if (level == 0) level = score.GetLevelInProbabilities();
    // A free gear leaves here, so it is neither charged nor reported as an upgrade, and
    // currentCostDifference stays put. It still raises gearLevel, which makes the next paid rise
    // larger.
    if (isFree) {
        score.InstantiateNewGear(*slot, level, board);
        return true;
    }
    // Sent before InstantiateNewGear raises gearLevel, so the reported value is the price that was
    // tested above, 0 for the first gear.
    Tessaly::Event("upgrade", score.tessalyLevel,
                   Params::New()
                       .Set("upgrade_name", "add_gear")
                       .Set("value", score.GetCurrentGearCost())
                       .Set("button_level", SaturatingAdd(score.gearLevel, 1)));
    score.InstantiateNewGear(*slot, level, board);
    // Charged at the risen price: the first gear, tested at 0, then costs more than a new
    // player holds, and the wallet refuses it.
    score.ChangeMoneyValue(-score.GetCurrentGearCost());
    if (score.gearLevel >= kCostRiseFromGearLevel) score.IncreaseGearCost();
    return true;
}

void FinishNewGear() {
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return;
    ui->UpdateIncrementals();
    // Only the phases that wait for a gear move on here. This runs after InstantiateNewGear, which
    // still has to see the old phase.
    if (ui->tutorialPhase == kFirstGearPhase || ui->tutorialPhase == kSecondGearPhase) {
        ui->IncreaseTutorialPhaseValue();
    }
}

UI::GearButton* BuyButton(int32_t board) {
    const UIManager* ui = UIManager::Instance.Get();
    if (!ui) return nullptr;
    if (board == kFirstBoard) return ui->gearButtonSc.Get();
    if (board == kSecondBoard) return ui->gearButtonLv2Sc.Get();
    return nullptr;
}

}  // namespace

double ScoreManager::GetCurrentGearCost() const {
    const LevelHelper* root = LevelRoot();
    // The price is 0 while gearLevel is 1, and also without a level root, where the start value
    // and multiplier cannot be read.
    if (gearLevel == 1 || !root) return 0;
    return static_cast<double>(GearPrice(root->gearCostStartValue, currentCostDifference,
                                         root->gearCostMultiplierPerLevel));
}

void ScoreManager::IncreaseGearCost() {
    // The step grows with each gear: at gearLevel 3 it adds 1, at 4 it adds 2 and at 5 it adds 3.
    // From a difference of 0, three such buys in a row give 1, 3 and 6, which GearPrice multiplies
    // and adds to the start value.
    currentCostDifference = SaturatingAdd(currentCostDifference, int64_t{gearLevel} - 2);
    engine::PlayerPrefs::SetInt(Keys::kCurrentCostDifference, currentCostDifference);
}

// Looks at the board in currentLevel, and also answers false while WaitingPlaces has no list to
// give, not just when the slots are full.
bool ScoreManager::CheckIsThereAPlaceInGearPlaces() const {
    const Places* places = WaitingPlaces(currentLevel);
    if (!places) return false;
    for (std::size_t slot = 0; slot < places->size(); ++slot) {
        if (IsFree(*places, slot)) return true;
    }
    return false;
}

void ScoreManager::AddNewGear(bool isFree, int32_t level, int32_t buttonIndex) {
    const bool hasPlace = CheckIsThereAPlaceInGearPlaces();
    const LevelManager* levelManager = LevelManager::Instance();
    if (hasPlace && !(levelManager && levelManager->isInMenu())) {
        if (!PutInFreeSlot(*this, isFree, level, buttonIndex)) return;
    } else {
        // A true hasPlace here means the menu is open, and then nothing is added. With no free
        // slot, only a free gear of level 2 or more may push out a weaker one, in the menu too; a
        // paid one never does.
        if (!isFree || level < kLowestReplacingLevel || hasPlace) return;
        const Places* places = WaitingPlaces(buttonIndex);
        const std::optional<int32_t> slot =
            places ? RemoveLowestWaitingGear(*this, *places, level) : std::nullopt;
        if (!slot) return;
        InstantiateNewGear(*slot, level, buttonIndex);
    }
    FinishNewGear();
}

void ScoreManager::AddNewGearFromOffer(int32_t level) {
    if (IsBuyingPaused(TutorialPhase())) return;
    const Places* places = WaitingPlaces(currentLevel);
    if (!places) return;
    std::optional<int32_t> slot;
    if (CheckIsThereAPlaceInGearPlaces()) {
        Tessaly::Event("gear_offer_new_gear", level,
                       Params::New().Set("current_money", MoneyText(money)));
        slot = DrawFreeSlot(*places);
    } else {
        // No lowest level is asked for here, unlike in AddNewGear. The strict comparison in
        // RemoveLowestWaitingGear decides alone, and if no waiting gear is weaker the offer ends
        // without a change.
        slot = RemoveLowestWaitingGear(*this, *places, level);
    }
    if (!slot) return;
    InstantiateNewGear(*slot, level, currentLevel);
    FinishNewGear();
}

void ScoreManager::InstantiateNewGear(int32_t parentIndex, int32_t level, int32_t buttonIndex) {
    engine::GameObject* holder = WaitingHolder(buttonIndex, parentIndex);
    Core::cPool* pool = Core::cPool::instance.Get();
    // This test and the one on `gear` come before any counter is touched, so a missing holder,
    // pool or gear component leaves the levels, score and saved values as they were.
    if (!holder || !pool) return;
    engine::GameObject* object =
        pool->GetPoolObject(kGearPool, holder->transform().position(), engine::Quat::Identity());
    OutsideGear* gear = object ? object->GetComponent<OutsideGear>() : nullptr;
    if (!gear) return;
    object->SetParent(holder);
    if (UI::GearButton* button = BuyButton(buttonIndex)) button->AssignLevel();
    object->transform().localRotation = engine::Quat::Identity();
    gears.emplace_back(gear);
    gearLevel = SaturatingAdd(gearLevel, 1);
    gearInGameScore = SaturatingAdd(gearInGameScore, 1);
    engine::PlayerPrefs::SetInt(Keys::kGearLevel, gearLevel);
    engine::PlayerPrefs::SetInt(Keys::kGearScore, gearInGameScore);
    object->transform().localScale = engine::Vec3::Zero();
    // The level is stored before the calls below, as none of them is handed it.
    gear->level = level;
    gear->AddGearsPerLevelValue();
    gear->AssignMaterial();
    gear->OnGetPool();
    // Needs the gear to be under its holder with its level set, because the snapshot reads both
    // from the board itself.
    AssignGearLevelsPerParent();
    PlaySoundEffect(SoundClips::kPurchase);
    // The phase is still 3 here, as FinishNewGear raises it only after this method returns. The
    // size test guards gears[1], the second gear in the list.
    if (TutorialPhase() == kSecondGearPhase && gears.size() > 1 && gears[1]) {
        gears[1]->isCantMove = true;
    }
}

// Both boards draw from the same probabilities and differ only in the level cap passed along.
// Without the table, or on another board, the level is 1.
int32_t ScoreManager::GetLevelInProbabilities() const {
    const GearBuyProbabilities* table = GearBuyProbabilities::Instance.Get();
    if (!table) return 1;
    if (currentLevel == kFirstBoard) return DrawLevel(table->probabilities, maxGearLevel);
    if (currentLevel == kSecondBoard) return DrawLevel(table->probabilities, maxGearLevelLv2);
    return 1;
}

// Has to choose its table and cap as GetLevelInProbabilities does, or it would name a highest
// level that does not fit what is drawn.
int32_t ScoreManager::HighestBoughtLevel() const {
    const GearBuyProbabilities* table = GearBuyProbabilities::Instance.Get();
    if (!table) return 1;
    if (currentLevel == kFirstBoard) return HighestDrawnLevel(table->probabilities, maxGearLevel);
    if (currentLevel == kSecondBoard) {
        return HighestDrawnLevel(table->probabilities, maxGearLevelLv2);
    }
    return 1;
}

}  // namespace Spindrel::Managers
