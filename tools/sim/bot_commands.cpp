#include "sim/bot_commands.h"

#include <utility>

#include "config/saved_keys.h"
#include "engine/ui/selectable.h"
#include "game/level_helper.h"
#include "services/ad_manager.h"
#include "sim/targets.h"
#include "ui/ui_manager.h"

namespace sim {
namespace {

bool CanResolve(const Target& target, engine::World& world) {
    std::string error;
    return ResolveTarget(target, world, error).has_value();
}

bool IsPressable(const std::string& uiName, engine::World& world) {
    engine::GameObject* object = FindUiObject(uiName, world);
    if (!object || !object->activeInHierarchy()) return false;
    auto* selectable = object->GetComponent<engine::Selectable>();
    return selectable && selectable->IsPressable();
}

}  // namespace

bool HasStarted(const BotView& view) {
    return view.world.FindObjectOfType<Spindrel::LevelHelper>() != nullptr;
}

bool IsTutorialDone() {
    const auto* ui = Spindrel::Managers::UIManager::Instance.Get();
    return ui && ui->tutorialPhase > Spindrel::SavedKeys::kLastTutorialPhase;
}

bool WatchesAdverts(const BotView& view) {
    return view.ads.result == "finished";
}

bool CanWatchAdvert(const BotView& view) {
    return view.isAdvertDue && IsTutorialDone() && WatchesAdverts(view) &&
           Spindrel::Managers::AdManager::IsRewardedAvailable();
}

const engine::GameObject* PlayedBoard(const BotView& view) {
    const auto* level = view.world.FindObjectOfType<Spindrel::LevelHelper>();
    if (!level) return nullptr;
    return (view.game.currentLevel == 2 ? level->level2 : level->level1).Get();
}

bool IsOnBoard(const engine::GameObject& object, const engine::GameObject* board) {
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
        if (o == board) return true;
    }
    return false;
}

std::optional<Command> Tap(Target target, engine::World& world) {
    if (!CanResolve(target, world)) return std::nullopt;
    Command command;
    command.verb = Verb::Tap;
    command.from = std::move(target);
    return command;
}

std::optional<Command> TapIfPressable(const BotView& view, const char* uiName) {
    if (!IsPressable(uiName, view.world)) return std::nullopt;
    return Tap(Target::Ui(uiName), view.world);
}

std::optional<Command> Drag(Target from, Target to, engine::World& world) {
    if (!CanResolve(from, world) || !CanResolve(to, world)) return std::nullopt;
    Command command;
    command.verb = Verb::Drag;
    command.from = std::move(from);
    command.to = std::move(to);
    return command;
}

}  // namespace sim
