/*
 * Switches one icon between the base's advert readiness loop and a still coin. RewardIcon hands
 * the icon to the loop, and MoneyIcon takes it back.
 */
#include "ui/buttons/upgrade_money_icon.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/visual/read_enabled.h"

namespace Spindrel::UI {

void UpgradeMoneyIcon::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<UpgradeMoneyIcon>;
    static constexpr engine::Field<UpgradeMoneyIcon> kFields[] = {
        F::Value<&UpgradeMoneyIcon::moneyIcon>("moneyIcon"),
    };
    engine::ReadEnabled(*this, values);
    // Keys are checked against both lists together, so neither the base's fields nor this class's
    // count as unknown.
    engine::RequireFieldKeys(values, IconFields(), kFields);
    engine::ReadFields(values, *this, IconFields());
    engine::ReadFields(values, *this, kFields);
}

void UpgradeMoneyIcon::RewardIcon() {
    RestartLoop();
}

void UpgradeMoneyIcon::MoneyIcon() {
    // The loop must end first, or its next check would replace the coin.
    StopLoop();
    engine::Image* icon = image.Get();
    if (!icon || icon->sprite == moneyIcon) return;
    icon->sprite = moneyIcon;
    // The spin is killed before the reset, or it would turn the coin again.
    engine::tween::KillTweensOf(icon->gameObject());
    icon->gameObject().transform().localRotation = engine::Quat::Identity();
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::UpgradeMoneyIcon)
