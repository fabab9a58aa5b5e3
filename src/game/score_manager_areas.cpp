/*
 * Keeps the flags of opened areas and saves them through the player prefs. Each unlock method
 * picks the matching list from the level root, and RecordOpening finds the area in it by address,
 * sets the flag at that position and writes the whole flag list. Position is the only link between
 * an area and its saved flag, so reordering a level's list would hand old flags to other areas.
 * The two check methods change no flags: they walk the same lists and have each live entry test
 * itself.
 */
#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "board/expand_area.h"
#include "board/locked_area.h"
#include "coins/multiplier_parent.h"
#include "config/saved_keys.h"
#include "engine/prefs.h"
#include "game/level_helper.h"
#include "game/score_manager.h"

namespace Spindrel::Managers {
namespace {

// Sets the flag at the area's first position in `areas`, then saves the whole family.
template <class Area>
void RecordOpening(const Area& area, std::span<const engine::Handle<Area>> areas,
                   std::vector<int32_t>& flags, std::string_view prefix) {
    const auto found = std::ranges::find_if(
        areas, [&area](const engine::Handle<Area>& listed) { return listed.Get() == &area; });
    // An unlisted area gives a position equal to the list's length, which can still be a valid
    // flag index: with 3 areas and 5 flags it is 3. That is why the line below tests `found` as
    // well as the range.
    const auto position = static_cast<std::size_t>(found - areas.begin());
    if (found != areas.end() && position < flags.size()) flags[position] = 1;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        engine::PlayerPrefs::SetInt(SavedKeys::IndexedKey(prefix, i), flags[i]);
    }
}

template <class Area>
void TintEvery(const std::vector<engine::Handle<Area>>& areas) {
    for (const engine::Handle<Area>& area : areas) {
        if (area) area->CheckIsUnlockable();
    }
}

// The areas of the level root's list, none before the level root exists.
template <class Area>
std::span<const engine::Handle<Area>> Listed(const std::vector<engine::Handle<Area>>* areas) {
    // With an empty span RecordOpening finds nothing, sets no flag and saves the flags as they
    // stand.
    if (!areas) return {};
    return *areas;
}

}  // namespace

void ScoreManager::UnlockArea(const LockedArea& lockedArea) {
    const LevelHelper* level = LevelRoot();
    RecordOpening(lockedArea, Listed(level ? &level->lockedAreas : nullptr), isLockedAreaUnlocked,
                  SavedKeys::kIsLockedAreaUnlocked);
}

void ScoreManager::UnlockExpandArea(const ExpandArea& expandArea) {
    const LevelHelper* level = LevelRoot();
    RecordOpening(expandArea, Listed(level ? &level->expandAreas : nullptr), isExpandAreaUnlocked,
                  SavedKeys::kIsExpandAreaUnlocked);
}

void ScoreManager::UnlockMultiplierArea(const MultiplierParent& multiplierArea) {
    const LevelHelper* level = LevelRoot();
    RecordOpening(multiplierArea, Listed(level ? &level->multiplierParents : nullptr),
                  isMultiplierAreaUnlocked, SavedKeys::kIsMultiplierAreaUnlocked);
}

void ScoreManager::CheckLineMultipliers() {
    const LevelHelper* level = LevelRoot();
    if (!level) return;
    // Entry 0 is left out, so a list of one parent checks nothing.
    for (std::size_t i = 1; i < level->multiplierParents.size(); ++i) {
        if (MultiplierParent* line = level->multiplierParents[i].Get()) line->CheckLineIsFull(true);
    }
}

void ScoreManager::CheckLockedAreasAreUnlockable() {
    const LevelHelper* level = LevelRoot();
    if (!level) return;
    TintEvery(level->lockedAreas);
    TintEvery(level->expandAreas);
}

}  // namespace Spindrel::Managers
