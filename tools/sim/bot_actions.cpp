#include "engine/ui/selectable.h"
#include "sim/bot.h"
#include "sim/targets.h"

namespace sim {
namespace {

bool IsPressable(const std::string& uiName, engine::World& world) {
    engine::GameObject* object = FindUiObject(uiName, world);
    if (!object || !object->activeInHierarchy()) return false;
    auto* selectable = object->GetComponent<engine::Selectable>();
    return selectable && selectable->IsPressable();
}

std::optional<Command> TapIfPressable(const BotView& view, const char* uiName) {
    if (!IsPressable(uiName, view.world)) return std::nullopt;
    Command command;
    command.verb = Verb::Tap;
    command.from = Target::Ui(uiName);
    return command;
}

bool WatchesAdverts(const BotView& view) {
    return view.ads.result == "finished";
}

std::optional<Command> ClaimOfflineEarnings(const BotView& view) {
    return TapIfPressable(view, "OfflineEarningGetOnlyButton");
}

// Takes the income offer when adverts play to the end, else turns it down.
std::optional<Command> AnswerIncomeOffer(const BotView& view) {
    return TapIfPressable(view,
                          WatchesAdverts(view) ? "IncomeOfferPopUp" : "IncomeOfferNoThanksButton");
}

}  // namespace

// Pop-ups first, since they hold the board while open. The gear board adds placing and
// merging here (drags place:N -> slot:N and slot:N -> slot:N read from view.game), the heads-up
// display buying and upgrades (taps of their ui: buttons), the areas and board 2 their taps.
const std::vector<BotAction>& BotActions() {
    static const std::vector<BotAction> actions = {
        {"claim offline earnings", ClaimOfflineEarnings},
        {"answer income offer", AnswerIncomeOffer},
    };
    return actions;
}

}  // namespace sim
