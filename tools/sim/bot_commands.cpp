/*
 * Holds the state checks and command builders that the bot's actions are put together from. Tap
 * and Drag resolve their targets against the current view first and give no command when that
 * fails, which lets a caller go on to its next candidate. The checks answer false when the object
 * they ask about is absent.
 */
#include "sim/bot_commands.h"

#include <utility>

#include "config/saved_keys.h"
#include "engine/ui/selectable.h"
#include "game/level_helper.h"
#include "host/targets.h"
#include "services/ad_manager.h"
#include "sim/host_names.h"
#include "ui/ui_manager.h"

namespace sim {
namespace {

bool CanResolve(const Target& target, const BotView& view) {
    std::string error;
    return ResolveTarget(target, view.world, view.targets, error).has_value();
}

bool IsPressable(const std::string& uiName, const BotView& view) {
    engine::GameObject* object = FindUiObject(uiName, view.targets);
    if (!object || !object->activeInHierarchy()) return false;
    auto* selectable = object->GetComponent<engine::Selectable>();
    return selectable && selectable->IsPressable();
}

}  // namespace

bool HasStarted(const BotView& view) {
    return view.targets.level != nullptr;
}

// Without a UIManager the tutorial counts as unfinished, and the last phase itself still belongs
// to it.
bool IsTutorialDone() {
    const auto* ui = Spindrel::Managers::UIManager::Instance.Get();
    return ui && ui->tutorialPhase > Spindrel::SavedKeys::kLastTutorialPhase;
}

bool IsPlayedAfterTutorial(const BotView& view) {
    return HasStarted(view) && !view.game.isInMenu && IsTutorialDone();
}

bool WatchesAdverts(const BotView& view) {
    return view.ads.result == "finished";
}

bool CanWatchAdvert(const BotView& view) {
    return view.isAdvertDue && IsTutorialDone() && WatchesAdverts(view) &&
           Spindrel::Managers::AdManager::IsRewardedAvailable();
}

// Any currentLevel other than 2 falls back to the root of board 1.
const engine::GameObject* PlayedBoard(const BotView& view) {
    const Spindrel::LevelHelper* level = view.targets.level;
    if (!level) return nullptr;
    return (view.game.currentLevel == 2 ? level->level2 : level->level1).Get();
}

// The walk starts at the object itself, so a board is on itself. A null board gives false, because
// the loop ends before comparing null with it.
bool IsOnBoard(const engine::GameObject& object, const engine::GameObject* board) {
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
        if (o == board) return true;
    }
    return false;
}

std::optional<Command> Tap(Target target, const BotView& view) {
    // Resolving has to come before the move below, which leaves target unusable for a check.
    if (!CanResolve(target, view)) return std::nullopt;
    Command command;
    command.verb = Verb::Tap;
    command.from = std::move(target);
    return command;
}

std::optional<Command> TapIfPressable(const BotView& view, const char* uiName) {
    if (!IsPressable(uiName, view)) return std::nullopt;
    return Tap(Target::Ui(uiName), view);
}

std::optional<Command> Drag(Target from, Target to, const BotView& view) {
    // Both ends must resolve, so a drag is never issued with only one valid end.
    if (!CanResolve(from, view) || !CanResolve(to, view)) return std::nullopt;
    Command command;
    command.verb = Verb::Drag;
    command.from = std::move(from);
    command.to = std::move(to);
    return command;
}

}  // namespace sim
