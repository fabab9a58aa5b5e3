#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "board/expand_area.h"
#include "board/gear_place.h"
#include "board/locked_area.h"
#include "board/main_gear.h"
#include "coins/multiplier_parent.h"
#include "coins/piggy_pipe.h"
#include "core/singleton.h"
#include "engine/assets/template_reader.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/visual/ring_shape.h"
#include "engine/visual/text_mesh.h"
#include "ui/finger.h"

namespace Spindrel {

class OutsideGear;

// The level root: holds every scene reference of one level (both boards) and, on its first
// frame, rebuilds the saved board and brings the level's tables up to date.
class LevelHelper : public Core::Patterns::Creational::Singleton<LevelHelper> {
public:
    using ObjectHandle = engine::Handle<engine::GameObject>;

    int32_t levelIndex = 0;  // 1 conveyor level, 2 piggy-bank level
    engine::TemplateRef gearPrefab;
    engine::TemplateRef mainGearPrefab;
    std::vector<ObjectHandle> gearParents;  // holders of the in-game slots, in board order
    std::vector<ObjectHandle> gearParentsLevel2StartPoints;
    int32_t gearCostStartValue = 0;
    int32_t gearCostMultiplierPerLevel = 0;
    int32_t currentIndex = 0;
    std::vector<engine::Handle<GearPlace>> gearPlaceParents;
    std::vector<engine::Handle<GearPlace>> gearPlaceParentsLv2;
    std::vector<engine::Handle<MultiplierParent>> multiplierParents;
    std::vector<engine::Handle<LockedArea>> lockedAreas;
    std::vector<engine::Handle<ExpandArea>> expandAreas;
    std::vector<int64_t> gearIncomesPerLevel;  // entry p: one turning step of a level-p gear
    std::vector<int64_t> incomeCosts;
    int32_t incomeCostDifference = 0;
    std::vector<int64_t> gearSpeedUpgradeCosts;
    int32_t gearSpeedUpgradeCostDifference = 0;
    std::vector<int64_t> offlineEarningCosts;
    int64_t nextLevelCost = 0;
    ObjectHandle level1;
    ObjectHandle level2;
    engine::Handle<MainGear> mainGear;
    std::vector<engine::Handle<MainGear>> mainGears;  // entry 0 board 1, entry 1 board 2
    engine::Handle<Finger> finger;
    ObjectHandle timerParent;
    ObjectHandle x2IncomeTimerParent;
    engine::Handle<engine::TextMesh> x2IncomeTimerText;
    engine::Handle<engine::RingShape> x2IncomeTimerFiller;
    engine::Handle<PiggyPipe> piggyPipe;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;

    // Opens the locked and expand areas saved as open, each family in index order.
    void ReassignUnlockedAreas();
    // Puts a pooled gear of the saved level into every slot of the saved board that is not
    // empty; the rebuilt gears replace ScoreManager.gears.
    void ReassignGears();
    // False until ReassignGears has run: a gear given before then would take a slot that the
    // saved board fills, and be rebuilt a second time, uncounted, from the snapshot.
    bool HasRestoredBoard() const { return _hasRestoredBoard; }
    // Continues the income and gear-speed cost tables beyond their first twelve entries.
    void AssignUpgradeCostValues();
    // Reopens the multiplier lines saved as open, from line 2 on.
    void ReassignUnlockedMultipliers();
    // Takes the price of the next level from the remote text; an unreadable text keeps it.
    void GetNextLevelCost();
    // In the new economy, takes the cost and income parameters from the economy manager.
    void GetCostsFromEconomyManager();

private:
    static constexpr std::size_t kTemplateCostEntries = 12;

    // The main gears go to the display, the timer holder to the level manager.
    void ShareBoardReferences() const;
    // Cost labels, button states, the turning gears and, after a short wait, the income label.
    void RefreshIncomeDisplay();

    // Fills each slot whose saved level is above 0 with a pooled gear of that level.
    void RebuildSlots(const std::vector<int>& savedLevels, const std::vector<ObjectHandle>& holders,
                      bool isInGame, std::vector<engine::Handle<OutsideGear>>& rebuilt) const;

    bool _hasRestoredBoard = false;
};

}  // namespace Spindrel
