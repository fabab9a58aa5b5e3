#include "ui/buttons/auto_clicker_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/visual/read_enabled.h"
#include "game/score_manager.h"
#include "game/timed_boosts.h"
#include "ui/buttons/duration_text.h"

namespace Spindrel::UI {

void AutoClickerButton::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "enabled", "valueText"});
    engine::ReadEnabled(*this, values);
    values.Read("valueText", valueText);
}

void AutoClickerButton::Start() {
    UpdateText();
}

void AutoClickerButton::UpdateText() {
    const Managers::ScoreManager* score = Managers::ScoreManager::Instance.Get();
    engine::Label* label = valueText.Get();
    if (score && label) label->text = DurationText(AutoClickerDuration(score->autoClickerLevel));
}

void AutoClickerButton::RewardedComplete() {
    if (Managers::ScoreManager* score = Managers::ScoreManager::Instance.Get()) {
        score->AutoClickerButton();
    }
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::AutoClickerButton)
