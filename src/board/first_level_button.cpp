/*
 * Passes a press on its own object to the level manager, which carries out the level change;
 * without a level manager the press does nothing.
 */
#include "board/first_level_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/visual/read_enabled.h"
#include "game/level_manager.h"
#include "ui/buttons/press_listener.h"

namespace Spindrel {

void FirstLevelButton::Load(const engine::TemplateReader& values) {
    // The class has no fields of its own to fill, so there is no field table.
    engine::ReadEnabled(*this, values);
    engine::RequireFieldKeys(values);
}

void FirstLevelButton::Awake() {
    UI::ListenForPress(*this, &FirstLevelButton::OnPress);
}

void FirstLevelButton::OnPress() {
    if (Managers::LevelManager* levelManager = Managers::LevelManager::Instance()) {
        levelManager->PassFirstLevel();
    }
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::FirstLevelButton)
