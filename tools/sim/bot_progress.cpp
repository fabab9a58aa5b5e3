/*
 * Picks the taps that move the game on: presses for the tutorial, the switch to board 2 and the
 * opening of areas. OpenArea and WatchAreaAdvert share one search, and the isByAdvert flag splits
 * the areas so that none answers to both. Locked areas are tried before expand areas, and the
 * first one that yields a tap wins.
 */
#include "sim/bot_progress.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "board/expand_area.h"
#include "board/locked_area.h"
#include "engine/game_object.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "sim/bot_board.h"
#include "sim/bot_commands.h"
#include "ui/ui_manager.h"

namespace sim {
namespace {

using Spindrel::Managers::ScoreManager;

constexpr std::array<int32_t, 2> kTutorialPressPhases = {2, 6};
constexpr double kSavingSeconds = 600;  // how far ahead the bot saves for board 2

// The tutorial is left out of this check because PressForTutorial has to work during it; the other
// callers test IsTutorialDone themselves.
bool IsPlayable(const BotView& view) {
    return HasStarted(view) && !view.game.isInMenu;
}

// Whether a tap opens the area now; by advert (`isByAdvert`) or else by money or gear level.
bool WouldOpen(const Spindrel::LockedArea& area, const ScoreManager& score, bool isByAdvert) {
    // This test comes first, so a reward area opens by advert alone, whatever its cost or level
    // lock.
    if (area.isReward) return isByAdvert;
    if (isByAdvert) return false;
    // A level lock ignores the cost and looks at board 2's best gear, whichever board the area is
    // on.
    if (area.isLevelLocked) return score.maxGearLevelLv2 >= area.requiredLevel;
    return score.money >= static_cast<double>(area.cost);
}

bool WouldOpen(const Spindrel::ExpandArea& area, const ScoreManager& score, bool isByAdvert) {
    if (area.isReward) return isByAdvert;
    return !isByAdvert && score.money >= static_cast<double>(area.cost);
}

// The first area of `areas` on the played board that a tap opens now.
template <typename Area>
std::optional<Command> TapFirstOpening(const BotView& view,
                                       const std::vector<engine::Handle<Area>>& areas,
                                       bool isByAdvert) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    const engine::GameObject* board = PlayedBoard(view);
    if (!score || !board) return std::nullopt;
    for (const engine::Handle<Area>& handle : areas) {
        const Area* area = handle.Get();
        if (!area || !area->gameObject().activeInHierarchy()) continue;
        if (!IsOnBoard(area->gameObject(), board) || !WouldOpen(*area, *score, isByAdvert)) {
            continue;
        }
        if (auto command = Tap(Target::Obj(area->gameObject().Path()), view)) return command;
    }
    return std::nullopt;
}

}  // namespace

bool IsSavingForSecondBoard(const BotView& view) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    const auto* level = view.targets.level;
    if (!score || !level || score->isNextLevelUnlocked == 1 || !IsTutorialDone()) return false;
    const double missing = static_cast<double>(level->nextLevelCost) - score->money;
    // With a cost of 10000, money of 4000 and an income of 10 per second, 6000 is missing and 10 *
    // 600 = 6000, so saving starts. Once the money suffices, missing is zero or less, and saving
    // goes on until board 2 is bought, provided income is not negative.
    return missing <= view.game.incomePerSecond * kSavingSeconds;
}

std::optional<Command> PressForTutorial(const BotView& view) {
    const auto* ui = Spindrel::Managers::UIManager::Instance.Get();
    const auto* level = view.targets.level;
    if (!ui || !level || !IsPlayable(view)) return std::nullopt;
    if (std::ranges::find(kTutorialPressPhases, ui->tutorialPhase) == kTutorialPressPhases.end()) {
        return std::nullopt;
    }
    // Boards count from 1 and mainGears from 0, so board 2 reads index 1. The max keeps a
    // currentLevel of 0 from becoming -1 and wrapping to a huge size_t.
    const auto board = static_cast<std::size_t>(std::max(view.game.currentLevel, 1) - 1);
    if (board >= level->mainGears.size() || !level->mainGears[board]) return std::nullopt;
    return Tap(Target::Obj(level->mainGears[board]->gameObject().Path()), view);
}

std::optional<Command> MoveToSecondBoard(const BotView& view) {
    // While board 2 is not unlocked, IsWorthMovingToSecondBoard returns true, so whether the
    // button can be pressed decides.
    if (view.game.currentLevel != 1 || !IsPlayable(view) || !IsTutorialDone() ||
        !IsWorthMovingToSecondBoard(view)) {
        return std::nullopt;
    }
    return TapIfPressable(view, "nextLevelButton");
}

namespace {

std::optional<Command> TapAreaThatOpens(const BotView& view, bool isByAdvert) {
    const auto* level = view.targets.level;
    if (!level || !IsPlayable(view) || !IsTutorialDone()) return std::nullopt;
    if (auto command = TapFirstOpening(view, level->lockedAreas, isByAdvert)) return command;
    return TapFirstOpening(view, level->expandAreas, isByAdvert);
}

}  // namespace

std::optional<Command> OpenArea(const BotView& view) {
    return TapAreaThatOpens(view, false);
}

std::optional<Command> WatchAreaAdvert(const BotView& view) {
    // The advert check comes before the search, so a reward area is not tapped when watching would
    // earn nothing.
    return CanWatchAdvert(view) ? TapAreaThatOpens(view, true) : std::nullopt;
}

}  // namespace sim
