/*
 * Takes a snapshot of which gear level sits in which slot and saves it under one indexed key per
 * slot. AssignGearLevelsPerParent reads the level root's holders into the level lists first and
 * writes those lists afterwards, so the saved values match the ones in memory. LevelRoot is the
 * way to the current level and may give null.
 */
#include <cstddef>
#include <string_view>
#include <vector>

#include "board/gear_place.h"
#include "board/outside_gear.h"
#include "config/saved_keys.h"
#include "engine/game_object.h"
#include "engine/prefs.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"

namespace Spindrel::Managers {
namespace {

namespace Keys = SavedKeys;

// The level of the gear found under `searched` when `holder` holds anything, else 0.
int32_t LevelIn(const engine::GameObject* holder, const engine::GameObject* searched) {
    // The holder decides whether the slot is taken, even when the search covers a wider object.
    // FillWaiting passes the whole place as `searched`, so a gear found there counts only while
    // gearParent has a child.
    if (!holder || !searched || holder->childCount() == 0) return 0;
    const OutsideGear* gear = searched->GetComponentInChildren<OutsideGear>();
    return gear ? gear->level : 0;
}

// Every entry gets a value, 0 where the slot list has no slot for it.
void FillInGame(std::vector<int32_t>& levels,
                const std::vector<LevelHelper::ObjectHandle>& holders) {
    // The list of levels sets the count, not the holders: with 4 entries and 6 holders the last 2
    // holders are not recorded, and with 6 entries and 4 holders the last 2 entries become 0.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const engine::GameObject* holder = i < holders.size() ? holders[i].Get() : nullptr;
        levels[i] = LevelIn(holder, holder);
    }
}

void FillWaiting(std::vector<int32_t>& levels,
                 const std::vector<engine::Handle<GearPlace>>& places) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const GearPlace* place = i < places.size() ? places[i].Get() : nullptr;
        levels[i] = place ? LevelIn(place->gearParent.Get(), &place->gameObject()) : 0;
    }
}

void SaveFamily(std::string_view prefix, const std::vector<int32_t>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        engine::PlayerPrefs::SetInt(Keys::IndexedKey(prefix, i), entries[i]);
    }
}

}  // namespace

LevelHelper* ScoreManager::LevelRoot() {
    LevelManager* levelManager = LevelManager::Instance();
    return levelManager ? levelManager->currentLevelHelper.Get() : nullptr;
}

void ScoreManager::AssignGearLevelsPerParent() {
    const LevelHelper* root = LevelRoot();
    // Going on without a level root would fill every entry with 0 and overwrite the saved board.
    if (!root) return;
    FillInGame(gearLevelsPerParent, root->gearParents);
    FillWaiting(gearLevelsPerPlace, root->gearPlaceParents);
    FillWaiting(gearLevelsPerPlaceLv2, root->gearPlaceParentsLv2);
    SaveFamily(Keys::kGearLevelsPerParent, gearLevelsPerParent);
    SaveFamily(Keys::kGearLevelsPerPlace, gearLevelsPerPlace);
    SaveFamily(Keys::kGearLevelsPerPlaceLv2, gearLevelsPerPlaceLv2);
}

void ScoreManager::SaveGearsPerLevel() const {
    SaveFamily(Keys::kGearsPerLevelCount, gearsPerLevel);
}

}  // namespace Spindrel::Managers
