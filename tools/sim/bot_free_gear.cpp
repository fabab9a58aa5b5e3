#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/selectable.h"
#include "sim/bot_board.h"
#include "sim/bot_commands.h"
#include "ui/buttons/free_gear_button.h"

namespace sim {
namespace {

// Each board has its own button; the other board's stands off screen.
const Spindrel::UI::FreeGearButton* PlayedBoardButton(const BotView& view) {
    for (const auto* button : view.world.FindObjectsOfType<Spindrel::UI::FreeGearButton>()) {
        if (button->index != view.game.currentLevel) continue;
        const auto* pressable = button->GetComponent<engine::Selectable>();
        if (pressable && pressable->IsPressable()) return button;
    }
    return nullptr;
}

// On full waiting slots a free gear takes the place of the lowest waiting gear below it.
bool HasRoomFor(const BotView& view, int level) {
    const std::vector<int>& places =
        view.game.currentLevel == 2 ? view.game.placesLv2 : view.game.places;
    const auto lowest = std::ranges::min_element(places);
    return lowest != places.end() && (*lowest == 0 || (level >= 2 && *lowest < level));
}

}  // namespace

std::optional<Command> WatchFreeGearAdvert(const BotView& view) {
    if (!CanWatchAdvert(view) || !HasStarted(view) || view.game.isInMenu) return std::nullopt;
    const Spindrel::UI::FreeGearButton* button = PlayedBoardButton(view);
    if (!button || !HasRoomFor(view, button->currentLevel)) return std::nullopt;
    // A complete board has no use for another gear; the advert is kept for the boosts.
    if (RoomOf(view, view.game.currentLevel).isComplete) return std::nullopt;
    return Tap(Target::Obj(button->gameObject().Path()), view);
}

}  // namespace sim
