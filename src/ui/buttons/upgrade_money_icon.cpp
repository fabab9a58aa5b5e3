#include "ui/buttons/upgrade_money_icon.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"

namespace Spindrel::UI {

void UpgradeMoneyIcon::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "enabled", "image", "rewardIcon", "loadingIcon", "moneyIcon"});
    LoadIcon(values);
    values.Read("moneyIcon", moneyIcon);
}

void UpgradeMoneyIcon::RewardIcon() {
    RestartLoop();
}

void UpgradeMoneyIcon::MoneyIcon() {
    StopLoop();
    engine::Image* icon = image.Get();
    if (!icon || icon->sprite == moneyIcon) return;
    icon->sprite = moneyIcon;
    engine::tween::KillTweensOf(icon->gameObject());
    icon->gameObject().transform().localRotation = engine::Quat::Identity();
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::UpgradeMoneyIcon)
