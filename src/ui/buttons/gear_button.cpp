#include "ui/buttons/gear_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/visual/read_enabled.h"
#include "game/score_manager.h"
#include "ui/buttons/press_listener.h"

namespace Spindrel::UI {

using Managers::ScoreManager;

void GearButton::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys(
        {"type", "enabled", "index", "level", "gearIcons", "icon", "levelText"});
    engine::ReadEnabled(*this, values);
    values.Read("index", index);
    values.Read("level", level);
    values.Read("gearIcons", gearIcons);
    values.Read("icon", icon);
    values.Read("levelText", levelText);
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
    if (image && level >= 1 && static_cast<std::size_t>(level) <= gearIcons.size()) {
        image->sprite = gearIcons[level - 1];
    }
}

void GearButton::OnPress() {
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->AddNewGear(false, level, index);
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::GearButton)
