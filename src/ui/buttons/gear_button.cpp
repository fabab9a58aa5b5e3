/*
 * Sells a gear at a level drawn before the press, so the player sees what the money buys.
 * AssignLevel draws and shows the level, and OnPress hands that same level to the score manager
 * with the board index. OnPress draws nothing itself; the next level comes from another call of
 * AssignLevel.
 */
#include "ui/buttons/gear_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/visual/read_enabled.h"
#include "game/score_manager.h"
#include "ui/buttons/press_listener.h"

namespace Spindrel::UI {

using Managers::ScoreManager;

void GearButton::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<GearButton>;
    static constexpr engine::Field<GearButton> kFields[] = {
        F::Value<&GearButton::index>("index"),         F::Value<&GearButton::level>("level"),
        F::Value<&GearButton::gearIcons>("gearIcons"), F::Value<&GearButton::icon>("icon"),
        F::Value<&GearButton::levelText>("levelText"),
    };
    engine::ReadEnabled(*this, values);
    engine::LoadFields(values, *this, kFields);
}

void GearButton::Awake() {
    ListenForPress(*this, &GearButton::OnPress);
}

void GearButton::Start() {
    AssignLevel();
}

void GearButton::AssignLevel() {
    const ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return;
    level = score->GetLevelInProbabilities();
    if (engine::Label* label = levelText.Get()) label->text = std::to_string(level);
    engine::Image* image = icon.Get();
    // Level 3 takes entry 2; a level past the last icon keeps the old picture while the text
    // already shows the new number.
    if (image && level >= 1 && static_cast<std::size_t>(level) <= gearIcons.size()) {
        image->sprite = gearIcons[level - 1];
    }
}

void GearButton::OnPress() {
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->AddNewGear(false, level, index);
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::GearButton)
