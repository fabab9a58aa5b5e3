/*
 * Taps the first shown rewarded sign on the played board, in multiplierParents order, when an
 * advert would pay out.
 */
#include "coins/multiplier_parent.h"
#include "engine/game_object.h"
#include "game/level_helper.h"
#include "sim/bot_commands.h"
#include "sim/bot_progress.h"

namespace sim {

std::optional<Command> WatchLineAdvert(const BotView& view) {
    const auto* level = view.targets.level;
    if (!level || view.game.isInMenu || !CanWatchAdvert(view)) return std::nullopt;
    const engine::GameObject* board = PlayedBoard(view);
    for (const auto& line : level->multiplierParents) {
        const engine::GameObject* sign = line ? line->rewardedIcon.Get() : nullptr;
        if (!sign || !sign->activeInHierarchy() || !IsOnBoard(*sign, board)) continue;
        // A shown sign may still fail to resolve as a target; the search then goes on to the next
        // line.
        if (auto command = Tap(Target::Obj(sign->Path()), view)) return command;
    }
    return std::nullopt;
}

}  // namespace sim
