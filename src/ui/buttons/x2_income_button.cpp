/*
 * Grants the double-income offer once its advert has been rewarded, and shows the offer's duration
 * on a label. The press and the advert are handled by the rewarded button base.
 */
#include "ui/buttons/x2_income_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/visual/read_enabled.h"
#include "game/score_manager.h"
#include "game/timed_boosts.h"
#include "ui/buttons/duration_text.h"

namespace Spindrel::UI {

void x2IncomeButton::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<x2IncomeButton>;
    static constexpr engine::Field<x2IncomeButton> kFields[] = {
        F::Value<&x2IncomeButton::valueText>("valueText"),
    };
    engine::ReadEnabled(*this, values);
    engine::LoadFields(values, *this, kFields);
}

void x2IncomeButton::Start() {
    UpdateText();
}

void x2IncomeButton::UpdateText() {
    // The duration is read at each call, so the label changes only when UpdateText runs again.
    if (engine::Label* label = valueText.Get()) label->text = DurationText(IncomeOfferDuration());
}

void x2IncomeButton::RewardedComplete() {
    // With no score manager the reward is dropped without a retry.
    if (Managers::ScoreManager* score = Managers::ScoreManager::Instance.Get()) {
        score->X2IncomeOfferGained();
    }
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::x2IncomeButton)
