/*
 * Sums up what one board still leaves the bot to do. RoomOf collects gear levels through LevelsOn,
 * with 0 standing for an empty place, and derives the free counts, a possible merge and
 * completeness from them. IsLocked then reads only the finished BoardRoom. Nothing is kept between
 * calls, so a result holds for the view and managers it was made from.
 */
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "board/gear_place.h"
#include "board/gear_rotate_parent.h"
#include "board/outside_gear.h"
#include "config/ab_manager.h"
#include "engine/game_object.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "sim/bot_board.h"
#include "sim/bot_commands.h"

namespace sim {
namespace {

const engine::GameObject* BoardRoot(const Spindrel::LevelHelper& level, int board) {
    return (board == 2 ? level.level2 : level.level1).Get();
}

// A holder without a GearRotateParent counts as open; an inactive holder, or a component with
// isLocked set, rules it out.
bool IsOpenSlot(const engine::GameObject& holder) {
    const auto* slot = holder.GetComponent<Spindrel::GearRotateParent>();
    return holder.activeInHierarchy() && !(slot && slot->isLocked);
}

// Levels of the gears a drag may move or merge: waiting gears first, then the open train.
struct Levels {
    std::vector<int> places;
    std::vector<int> slots;
};

Levels LevelsOn(const BotView& view, const Spindrel::LevelHelper& level, int board) {
    Levels levels;
    levels.places = board == 2 ? view.game.placesLv2 : view.game.places;
    const engine::GameObject* root = BoardRoot(level, board);
    // Holders and snapshot slots are paired by index, so the shorter list bounds the loop.
    const std::size_t count = std::min(level.gearParents.size(), view.game.slots.size());
    for (std::size_t i = 0; i < count; ++i) {
        const engine::GameObject* holder = level.gearParents[i].Get();
        if (holder && IsOnBoard(*holder, root) && IsOpenSlot(*holder)) {
            levels.slots.push_back(view.game.slots[i]);
        }
    }
    return levels;
}

bool HasMerge(const Levels& levels) {
    const auto* score = Spindrel::Managers::ScoreManager::Instance.Get();
    const auto* config = Spindrel::Managers::ABManager::instance.Get();
    if (!score) return false;
    std::vector<int> all = levels.places;
    all.insert(all.end(), levels.slots.begin(), levels.slots.end());
    const auto mergeable = [&](int level) { return level > 0 && level < score->maxGearLevelLimit; };
    // A waiting gear takes any equal gear; train gears merge among themselves with board merge.
    for (int level : levels.places) {
        // The count includes the gear itself, so 2 means one partner: places {3, 0} with slots {3}
        // can merge, while two zeros are turned down by mergeable.
        if (mergeable(level) && std::count(all.begin(), all.end(), level) >= 2) return true;
    }
    if (!config || !config->isBoardMerge) return false;
    // Pairs with a waiting gear have already returned true, so a match here lies wholly within the
    // train.
    return std::ranges::any_of(levels.slots, [&](int level) {
        return mergeable(level) && std::count(all.begin(), all.end(), level) >= 2;
    });
}

}  // namespace

BoardRoom RoomOf(const BotView& view, int board) {
    const auto* level = view.targets.level;
    if (!level) return {};
    const Levels levels = LevelsOn(view, *level, board);
    const auto empties = [](const std::vector<int>& v) {
        return static_cast<int>(std::ranges::count(v, 0));
    };
    const int emptyPlaces = empties(levels.places);
    const int emptySlots = empties(levels.slots);
    // The values follow BoardRoom's field order. Places {0, 2} and slots {0, 0, 5} give freePlaces
    // 3, and levels is then filled with {2, 5}.
    BoardRoom room{emptyPlaces > 0, emptySlots > 0, HasMerge(levels), emptyPlaces + emptySlots, {}};
    for (const std::vector<int>* group : {&levels.places, &levels.slots}) {
        std::ranges::copy_if(*group, std::back_inserter(room.levels), [](int l) { return l > 0; });
    }
    const auto* score = Spindrel::Managers::ScoreManager::Instance.Get();
    // all_of is true for an empty list, so the empty check keeps a board without open slots from
    // counting as complete.
    room.isComplete =
        score && !levels.slots.empty() &&
        std::ranges::all_of(levels.slots, [&](int l) { return l >= score->maxGearLevelLimit; });
    return room;
}

bool IsLocked(const BoardRoom& room) {
    return !room.hasFreePlace && !room.hasFreeSlot && !room.hasMerge;
}

}  // namespace sim
