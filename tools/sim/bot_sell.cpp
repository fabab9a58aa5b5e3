#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "board/sell_spot.h"
#include "config/gear_buy_probabilities.h"
#include "engine/game_object.h"
#include "game/score_manager.h"
#include "sim/bot_board.h"
#include "sim/bot_commands.h"
#include "ui/buttons/gear_button.h"

namespace sim {
namespace {

using Spindrel::Managers::ScoreManager;

const Spindrel::SellSpot* PlayedSellSpot(const BotView& view) {
    const engine::GameObject* board = PlayedBoard(view);
    if (!view.targets.level || !board || !ScoreManager::Instance.Get() ||
        !IsPlayedAfterTutorial(view)) {
        return nullptr;
    }
    const auto* spot = board->GetComponentInChildren<Spindrel::SellSpot>(true);
    return spot && spot->body && spot->body->activeInHierarchy() ? spot : nullptr;
}

std::optional<Command> Sell(const Held& gear, const Spindrel::SellSpot& spot, const BotView& view) {
    return Drag(gear.from, Target::Obj(spot.body->Path()), view);
}

// Free gears come at up to three levels below the board's best, so the gears from there up
// take them in; purchases merge with gears up to one level above the highest they give. A gear
// between the two merges with neither. On a complete board nothing above what purchases merge
// with is made any more, and its train is left as it is.
struct DeadGears {
    int above = 0;
    int below = 0;
    bool isTrainKept = false;
    bool Has(const Held& gear) const {
        if (isTrainKept && gear.from.kind != Target::Kind::Place) return false;
        return gear.level > above && gear.level < below;
    }
};

constexpr int kFreeGearReach = 3;

DeadGears DeadGearsOf(const BotView& view, const BoardRoom& room) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    const auto* tables = Spindrel::Managers::GearBuyProbabilities::Instance.Get();
    if (!score || !tables) return {};
    const int best = view.game.currentLevel == 2 ? score->maxGearLevelLv2 : score->maxGearLevel;
    const int above = Spindrel::Managers::HighestDrawnLevel(tables->probabilities, best) + 1;
    if (room.isComplete) return {above, std::numeric_limits<int>::max(), true};
    return {above, best - kFreeGearReach, false};
}

const Spindrel::UI::GearButton* BuyButton(const BotView& view) {
    for (const Spindrel::UI::GearButton* button : view.targets.gearButtons) {
        if (button->index == view.game.currentLevel) return button;
    }
    return nullptr;
}

// The next purchase would take the last free place and merge with nothing there.
bool WouldFillTheBoard(const BotView& view, const BoardRoom& room) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    const Spindrel::UI::GearButton* button = BuyButton(view);
    if (!button || score->GetCurrentGearCost() > score->money) return false;
    return room.freePlaces == 1 && std::ranges::count(room.levels, button->level) == 0;
}

}  // namespace

std::optional<Command> SellGear(const BotView& view) {
    const Spindrel::SellSpot* spot = PlayedSellSpot(view);
    if (!spot || !IsLocked(RoomOf(view, view.game.currentLevel))) return std::nullopt;
    const std::vector<Held> gears = MovableGears(view);
    // The first of the lowest: a waiting gear before a train gear of the same level.
    const auto lowest = std::ranges::min_element(gears, {}, &Held::level);
    if (lowest == gears.end()) return std::nullopt;
    return Sell(*lowest, *spot, view);
}

std::optional<Command> MakeRoom(const BotView& view) {
    const Spindrel::SellSpot* spot = PlayedSellSpot(view);
    if (!spot) return std::nullopt;
    const BoardRoom room = RoomOf(view, view.game.currentLevel);
    if (!WouldFillTheBoard(view, room)) return std::nullopt;
    const DeadGears dead = DeadGearsOf(view, room);
    std::vector<Held> gears = MovableGears(view);
    std::erase_if(gears, [&](const Held& gear) { return !dead.Has(gear); });
    const auto lowest = std::ranges::min_element(gears, {}, &Held::level);
    if (lowest == gears.end()) return std::nullopt;
    return Sell(*lowest, *spot, view);
}

}  // namespace sim
