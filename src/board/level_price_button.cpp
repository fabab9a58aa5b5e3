/*
 * Holds what the level buttons share: loading their references, showing a price and playing the
 * shortage label. RecordAndShowPrice must run before MoveNotEnoughMoney, which starts the label
 * from the place recorded there.
 */
#include "board/level_price_button.h"

#include "engine/assets/fields.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/visual/read_enabled.h"
#include "ui/money_format.h"

namespace Spindrel {
namespace {

constexpr float kShortageRise = 40;  // local units above the resting place
constexpr float kShortageSeconds = 2;

}  // namespace

void LevelPriceButton::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<LevelPriceButton>;
    static constexpr engine::Field<LevelPriceButton> kFields[] = {
        F::Value<&LevelPriceButton::costText>("costText"),
        F::Value<&LevelPriceButton::nextLevelText>("nextLevelText"),
        F::Value<&LevelPriceButton::notEnoughMoney>("notEnoughMoney"),
        F::Value<&LevelPriceButton::button>("button"),
    };
    engine::ReadEnabled(*this, values);
    engine::LoadFields(values, *this, kFields);
}

void LevelPriceButton::RecordAndShowPrice(int64_t price) {
    if (const engine::GameObject* label = notEnoughMoney.Get()) {
        // Has to be read while the label is at rest, since the rise changes this very position.
        notEnoughMoneyPosition = label->transform().localPosition;
    }
    if (engine::Label* label = costText.Get()) label->text = PriceLabel(price);
}

void LevelPriceButton::MoveNotEnoughMoney() {
    engine::GameObject* label = notEnoughMoney.Get();
    if (!label) return;
    label->SetActive(true);
    // A press during a rise starts it over. Were the old tween left running, it would go on moving
    // the label and hide it before the new rise ends.
    engine::tween::KillTweensOf(*label);
    label->transform().localPosition = notEnoughMoneyPosition;
    engine::Handle<engine::GameObject> shown = label;
    // The target comes from the recorded place, so repeated presses do not add up: a resting y of
    // 100 rises to 140 each time.
    engine::tween::LocalMoveY(*label, notEnoughMoneyPosition.y + kShortageRise, kShortageSeconds)
        .OnComplete([shown] {
            if (engine::GameObject* object = shown.Get()) object->SetActive(false);
        });
}

}  // namespace Spindrel
