#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "board/gear_place.h"
#include "board/gear_rotate_parent.h"
#include "board/outside_gear.h"
#include "engine/game_object.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "sim/bot_board.h"
#include "sim/bot_commands.h"

namespace sim {
namespace {

using Spindrel::Managers::ScoreManager;

constexpr float kNeighbourReach = 1.25f;  // times the closest spacing of two train slots

// One open train slot of the played board.
struct TrainSlot {
    int index = 0;  // in the level root's list
    engine::Vec3 at;
    const Spindrel::OutsideGear* gear = nullptr;
    bool isStart = false;  // a main gear drives it
    bool isTurned = false;
};

std::vector<TrainSlot> TrainOf(const BotView& view, const Spindrel::LevelHelper& level) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return {};
    const bool isSecond = view.game.currentLevel == 2;
    const auto& turned = isSecond ? score->rotatingGearsLv2 : score->rotatingGears;
    std::vector<const engine::GameObject*> starts;
    if (isSecond) {
        for (const auto& start : level.gearParentsLevel2StartPoints)
            starts.push_back(start.Get());
    } else if (!level.gearParents.empty()) {
        starts.push_back(level.gearParents.front().Get());
    }
    const engine::GameObject* board = PlayedBoard(view);
    std::vector<TrainSlot> train;
    for (std::size_t i = 0; i < level.gearParents.size(); ++i) {
        const engine::GameObject* holder = level.gearParents[i].Get();
        if (!holder || !holder->activeInHierarchy() || !IsOnBoard(*holder, board)) continue;
        const auto* slot = holder->GetComponent<Spindrel::GearRotateParent>();
        if (slot && slot->isLocked) continue;
        Spindrel::OutsideGear* gear = holder->GetComponentInChildren<Spindrel::OutsideGear>();
        const bool isTurned =
            gear && std::ranges::find(turned, engine::Handle(gear)) != turned.end();
        train.push_back({static_cast<int>(i), holder->transform().position(), gear,
                         std::ranges::find(starts, holder) != starts.end(), isTurned});
    }
    return train;
}

float NeighbourDistance(const std::vector<TrainSlot>& train) {
    float closest = std::numeric_limits<float>::max();
    for (const TrainSlot& a : train) {
        for (const TrainSlot& b : train) {
            if (&a != &b) closest = std::min(closest, (a.at - b.at).Length());
        }
    }
    return closest * kNeighbourReach;
}

// Whether a gear in `slot` would be turned: it is driven, or it meshes with a turned gear.
bool IsReached(const TrainSlot& slot, const std::vector<TrainSlot>& train, float reach) {
    return slot.isStart || std::ranges::any_of(train, [&](const TrainSlot& other) {
               return &other != &slot && other.isTurned && (other.at - slot.at).Length() <= reach;
           });
}

}  // namespace

std::vector<Held> MovableGears(const BotView& view) {
    std::vector<Held> gears;
    const auto* root = view.targets.level;
    if (!root || !ScoreManager::Instance.Get()) return gears;
    const Spindrel::LevelHelper& level = *root;
    const bool isSecond = view.game.currentLevel == 2;
    const auto& places = isSecond ? level.gearPlaceParentsLv2 : level.gearPlaceParents;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const engine::GameObject* holder = places[i] ? places[i]->gearParent.Get() : nullptr;
        const auto* gear =
            holder ? holder->GetComponentInChildren<Spindrel::OutsideGear>() : nullptr;
        if (gear && !gear->isCantMove)
            gears.push_back({Target::Place(static_cast<int>(i)), gear->level});
    }
    for (const TrainSlot& slot : TrainOf(view, level)) {
        if (slot.gear && !slot.gear->isCantMove)
            gears.push_back({Target::Slot(slot.index), slot.gear->level});
    }
    return gears;
}

std::optional<Command> CloseTrainGap(const BotView& view) {
    const auto* level = view.targets.level;
    if (!level || !ScoreManager::Instance.Get() || !IsPlayedAfterTutorial(view)) {
        return std::nullopt;
    }
    const std::vector<TrainSlot> train = TrainOf(view, *level);
    const float reach = NeighbourDistance(train);
    const TrainSlot* gap = nullptr;
    const TrainSlot* cut = nullptr;  // the best gear the train does not reach
    for (const TrainSlot& slot : train) {
        const bool isReached = IsReached(slot, train, reach);
        if (!slot.gear && isReached && !gap) gap = &slot;
        // A gear that has just landed next to the train is not listed yet; it is left alone.
        const bool isCut = slot.gear && !slot.isTurned && !isReached && !slot.gear->isCantMove;
        if (isCut && (!cut || slot.gear->level > cut->gear->level)) cut = &slot;
    }
    if (!gap || !cut) return std::nullopt;
    return Drag(Target::Slot(cut->index), Target::Slot(gap->index), view);
}

namespace {

// Board 1 has more to make: board 2 is complete while board 1 is not, or board 2 is locked while
// board 1 has room. A locked board can be sold free again, so it still counts against a
// complete one.
bool IsFirstBoardBetter(const BotView& view) {
    const BoardRoom first = RoomOf(view, 1);
    const BoardRoom second = RoomOf(view, 2);
    if (first.isComplete) return false;
    return second.isComplete || (IsLocked(second) && !IsLocked(first));
}

}  // namespace

std::optional<Command> BackToFirstBoard(const BotView& view) {
    if (view.game.currentLevel != 2 || !IsPlayedAfterTutorial(view)) return std::nullopt;
    if (!IsFirstBoardBetter(view)) return std::nullopt;
    return TapIfPressable(view, "firstLevelButton");
}

bool IsWorthMovingToSecondBoard(const BotView& view) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    if (!score || score->isNextLevelUnlocked != 1) return true;
    return !IsFirstBoardBetter(view);
}

}  // namespace sim
