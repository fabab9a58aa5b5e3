/*
 * Shows how long the next auto clicker will last and grants one when the rewarded advert is
 * complete. The duration comes from the score manager's auto-clicker level through
 * AutoClickerDuration, and the label is written at Start and whenever UpdateText is called.
 */
#include "ui/buttons/auto_clicker_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/visual/read_enabled.h"
#include "game/score_manager.h"
#include "game/timed_boosts.h"
#include "ui/buttons/duration_text.h"

namespace Spindrel::UI {

void AutoClickerButton::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<AutoClickerButton>;
    static constexpr engine::Field<AutoClickerButton> kFields[] = {
        F::Value<&AutoClickerButton::valueText>("valueText"),
    };
    engine::ReadEnabled(*this, values);
    engine::LoadFields(values, *this, kFields);
}

void AutoClickerButton::Start() {
    UpdateText();
}

void AutoClickerButton::UpdateText() {
    const Managers::ScoreManager* score = Managers::ScoreManager::Instance.Get();
    engine::Label* label = valueText.Get();
    if (score && label) label->text = DurationText(AutoClickerDuration(score->autoClickerLevel));
}

// Does not rewrite the label itself; showing a new duration takes a call of UpdateText.
void AutoClickerButton::RewardedComplete() {
    if (Managers::ScoreManager* score = Managers::ScoreManager::Instance.Get()) {
        score->AutoClickerButton();
    }
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::AutoClickerButton)
