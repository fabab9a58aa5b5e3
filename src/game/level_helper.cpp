/*
 * Brings one level up to date from the saved state when its root first runs. Start reads prices
 * from the configuration managers, replays the arrays saved in ScoreManager onto the scene's
 * areas, slots and multiplier lines, and hands shared references to UIManager and LevelManager. A
 * step whose manager is absent leaves the template's values in place. The saved arrays and the
 * scene lists are matched by index, so the order of the scene lists is part of the save format.
 * The display refresh comes last because it shows what the earlier steps have set.
 */
#include "game/level_helper.h"

#include <cstdint>
#include <string>

#include "board/outside_gear.h"
#include "config/ab_manager.h"
#include "config/economy_manager.h"
#include "config/remote_price.h"
#include "core/c_pool.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/transform.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "ui/ui_manager.h"

namespace Spindrel {
namespace {

using Managers::ABManager;
using Managers::EconomyManager;
using Managers::LevelManager;
using Managers::ScoreManager;
using Managers::UIManager;

constexpr std::string_view kGearPool = "outsideGear";
constexpr float kGearReturnTime = 1;

// Entries from `fixedEntries` on continue the row before them by `difference`; a cost that would
// leave the 64-bit range stays at its bound (the largest one being the cost never reached).
void ExtendCostTable(std::vector<int64_t>& costs, int32_t difference, std::size_t fixedEntries) {
    // Only entries already in the table are rewritten; the table never grows. The first computed
    // entry reads its predecessor, so `fixedEntries` must be at least 1. With 12 fixed entries,
    // entry 11 at 500 and a difference of 50, entry 12 becomes 550 and entry 13 becomes 600.
    for (std::size_t i = fixedEntries; i < costs.size(); ++i) {
        int64_t next = 0;
        // On overflow the builtin returns true and leaves the wrapped sum in `next`, which is then
        // discarded. Once a rising row reaches INT64_MAX, each further addition overflows again,
        // so the rest of the row stays there.
        const bool overflows = __builtin_add_overflow(costs[i - 1], int64_t{difference}, &next);
        costs[i] = overflows ? (difference > 0 ? INT64_MAX : INT64_MIN) : next;
    }
}

// A null place yields a null holder instead of being left out, so holder i still belongs to saved
// level i. RebuildSlots skips the null ones.
std::vector<LevelHelper::ObjectHandle> HoldersOf(
    const std::vector<engine::Handle<GearPlace>>& places) {
    std::vector<LevelHelper::ObjectHandle> holders;
    holders.reserve(places.size());
    for (const engine::Handle<GearPlace>& place : places) {
        holders.push_back(place ? place->gearParent : nullptr);
    }
    return holders;
}

// Calls `open` for every index below both lengths, from `first` on, whose saved flag is 1.
template <class Item, class Open>
void OpenSaved(const std::vector<int>& flags, const std::vector<engine::Handle<Item>>& items,
               std::size_t first, Open open) {
    // The save and the scene may differ in length: five flags against three items can open only
    // the first three. A null item is passed over without shifting the later ones.
    for (std::size_t i = first; i < flags.size() && i < items.size(); ++i) {
        if (flags[i] == 1 && items[i]) open(*items[i]);
    }
}

}  // namespace

void LevelHelper::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<LevelHelper>;
    // A member without a row here, such as `_hasRestoredBoard`, is not read from the template and
    // keeps its initializer until code sets it.
    static constexpr engine::Field<LevelHelper> kFields[] = {
        F::Value<&LevelHelper::levelIndex>("levelIndex"),
        F::Value<&LevelHelper::gearPrefab>("gearPrefab"),
        F::Value<&LevelHelper::mainGearPrefab>("mainGearPrefab"),
        F::Value<&LevelHelper::gearParents>("gearParents"),
        F::Value<&LevelHelper::gearParentsLevel2StartPoints>("gearParentsLevel2StartPoints"),
        F::Value<&LevelHelper::gearCostStartValue>("gearCostStartValue"),
        F::Value<&LevelHelper::gearCostMultiplierPerLevel>("gearCostMultiplierPerLevel"),
        F::Value<&LevelHelper::currentIndex>("currentIndex"),
        F::Value<&LevelHelper::gearPlaceParents>("gearPlaceParents"),
        F::Value<&LevelHelper::gearPlaceParentsLv2>("gearPlaceParentsLv2"),
        F::Value<&LevelHelper::multiplierParents>("multiplierParents"),
        F::Value<&LevelHelper::lockedAreas>("lockedAreas"),
        F::Value<&LevelHelper::expandAreas>("expandAreas"),
        F::Value<&LevelHelper::gearIncomesPerLevel>("gearIncomesPerLevel"),
        F::Value<&LevelHelper::incomeCosts>("incomeCosts"),
        F::Value<&LevelHelper::incomeCostDifference>("incomeCostDifference"),
        F::Value<&LevelHelper::gearSpeedUpgradeCosts>("gearSpeedUpgradeCosts"),
        F::Value<&LevelHelper::gearSpeedUpgradeCostDifference>("gearSpeedUpgradeCostDifference"),
        F::Value<&LevelHelper::offlineEarningCosts>("offlineEarningCosts"),
        F::Value<&LevelHelper::nextLevelCost>("nextLevelCost"),
        F::Value<&LevelHelper::level1>("level1"),
        F::Value<&LevelHelper::level2>("level2"),
        F::Value<&LevelHelper::mainGear>("mainGear"),
        F::Value<&LevelHelper::mainGears>("mainGears"),
        F::Value<&LevelHelper::finger>("finger"),
        F::Value<&LevelHelper::timerParent>("timerParent"),
        F::Value<&LevelHelper::x2IncomeTimerParent>("x2IncomeTimerParent"),
        F::Value<&LevelHelper::x2IncomeTimerText>("x2IncomeTimerText"),
        F::Value<&LevelHelper::x2IncomeTimerFiller>("x2IncomeTimerFiller"),
        F::Value<&LevelHelper::piggyPipe>("piggyPipe"),
    };
    engine::LoadFields(values, *this, kFields);
}

// The order matters. GetCostsFromEconomyManager must precede AssignUpgradeCostValues, which
// extends the tables by the differences it may replace. ReassignGears and ShareBoardReferences
// must precede RefreshIncomeDisplay, so that the refresh runs with the rebuilt gear list and the
// main gears in place.
void LevelHelper::Start() {
    GetNextLevelCost();
    GetCostsFromEconomyManager();
    ReassignUnlockedAreas();
    ReassignGears();
    ShareBoardReferences();
    AssignUpgradeCostValues();
    ReassignUnlockedMultipliers();
    RefreshIncomeDisplay();
}

void LevelHelper::ShareBoardReferences() const {
    if (UIManager* ui = UIManager::Instance.Get()) {
        ui->mainGear = mainGear;
        // A level with fewer than two main gears clears the second reference rather than reading
        // past the end of the list.
        ui->mainGearLv2 = mainGears.size() > 1 ? mainGears[1] : nullptr;
    }
    if (LevelManager* levelManager = LevelManager::Instance()) {
        // LevelManager places this holder anew each time the player changes boards, and skips that
        // move while the handle is null.
        levelManager->timerParent = timerParent;
    }
}

void LevelHelper::RefreshIncomeDisplay() {
    UIManager* ui = UIManager::Instance.Get();
    if (ui) {
        ui->UpdateIncrementals();
        ui->ChangeButtonsActivities();
        ui->ChangeActivityOfNextLevelButton();
    }
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->CheckRotatingGears();
    if (ui) StartCoroutine(ui->AssignIncomeTextValueFirst());
}

void LevelHelper::GetNextLevelCost() {
    const ABManager* config = ABManager::instance.Get();
    // The current value, loaded from the template, is passed as the fallback. It also stays when
    // there is no ABManager.
    if (config)
        nextLevelCost = RemotePriceOr("nextLevelCost", config->nextLevelCost, nextLevelCost);
}

void LevelHelper::GetCostsFromEconomyManager() {
    const ABManager* config = ABManager::instance.Get();
    const EconomyManager* economy = EconomyManager::Instance.Get();
    // All three conditions must hold; otherwise every parameter below keeps its template value, so
    // the two sources are not mixed.
    if (!config || !config->isNewEconomy || !economy) return;
    gearCostStartValue = economy->gearCostStartValue;
    gearCostMultiplierPerLevel = economy->gearCostMultiplierPerLevel;
    gearIncomesPerLevel = economy->gearIncomesPerLevel;
    // Only the differences are replaced, not the cost tables themselves. The first twelve costs
    // therefore stay as the template gives them, and the new difference takes effect from entry 12
    // on.
    incomeCostDifference = economy->incomeCostDifference;
    gearSpeedUpgradeCostDifference = economy->gearSpeedUpgradeCostDifference;
}

void LevelHelper::ReassignUnlockedAreas() {
    const ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return;
    OpenSaved(score->isLockedAreaUnlocked, lockedAreas, 0, [](LockedArea& a) { a.Unlock(); });
    OpenSaved(score->isExpandAreaUnlocked, expandAreas, 0, [](ExpandArea& a) { a.Unlock(); });
}

// Without a ScoreManager this returns before the flag is set, so HasRestoredBoard stays false. The
// gears are gathered in a local list, in-game slots first, then the places of board 1 and board 2,
// and replace the score manager's list in one move after all three passes.
void LevelHelper::ReassignGears() {
    ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return;
    std::vector<engine::Handle<OutsideGear>> rebuilt;
    // Only the in-game slots pass true, which makes RebuildSlots call FindIndex on their gears.
    RebuildSlots(score->gearLevelsPerParent, gearParents, true, rebuilt);
    RebuildSlots(score->gearLevelsPerPlace, HoldersOf(gearPlaceParents), false, rebuilt);
    RebuildSlots(score->gearLevelsPerPlaceLv2, HoldersOf(gearPlaceParentsLv2), false, rebuilt);
    score->gears = std::move(rebuilt);
    // Set even when every saved slot was empty: an empty board counts as restored too.
    _hasRestoredBoard = true;
}

void LevelHelper::RebuildSlots(const std::vector<int>& savedLevels,
                               const std::vector<ObjectHandle>& holders, bool isInGame,
                               std::vector<engine::Handle<OutsideGear>>& rebuilt) const {
    Core::cPool* pool = Core::cPool::instance.Get();
    if (!pool) return;
    // Saved levels {3, 0, 2} with three valid holders put a level-3 gear at holder 0 and a level-2
    // gear at holder 2. `rebuilt` then gains two entries, so a position in that list is not a slot
    // index.
    for (std::size_t i = 0; i < savedLevels.size() && i < holders.size(); ++i) {
        engine::GameObject* holder = holders[i].Get();
        if (savedLevels[i] <= 0 || !holder) continue;
        engine::GameObject* object =
            pool->GetPoolObject(kGearPool, holder->transform().position(), engine::Quat::Identity(),
                                false, kGearReturnTime);
        OutsideGear* gear = object ? object->GetComponent<OutsideGear>() : nullptr;
        if (!gear) continue;
        object->SetParent(holder);
        // Reset after the parenting, so the gear is aligned with its holder and not with the world
        // axes.
        object->transform().localRotation = engine::Quat::Identity();
        rebuilt.emplace_back(gear);
        // FindIndex runs once the gear hangs under its holder. The level is assigned before
        // AssignMaterial and OnGetPool, so both run on a gear that already carries its saved
        // level.
        if (isInGame) gear->FindIndex();
        gear->level = savedLevels[i];
        gear->AssignMaterial();
        gear->OnGetPool();
    }
}

// Each computed entry derives from entry 11 and the difference, so a second call with the same
// inputs gives the same tables.
void LevelHelper::AssignUpgradeCostValues() {
    ExtendCostTable(incomeCosts, incomeCostDifference, kTemplateCostEntries);
    ExtendCostTable(gearSpeedUpgradeCosts, gearSpeedUpgradeCostDifference, kTemplateCostEntries);
}

void LevelHelper::ReassignUnlockedMultipliers() {
    const ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return;
    // Lines 0 and 1 count as rewarded from their own first frame.
    OpenSaved(score->isMultiplierAreaUnlocked, multiplierParents, 2,
              [](MultiplierParent& line) { line.Rewarded(false); });
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::LevelHelper)
