#include "ui/ui_manager.h"

#include "core/make_singleton.h"
#include "engine/assets/component_registry.h"

namespace Spindrel::Managers {

void UIManager::Awake() {
    Core::Patterns::Creational::MakeSingleton(
        *this, Instance, Core::Patterns::Creational::DuplicatePolicy::DestroyObject);
}

engine::Routine UIManager::AssignIncomeTextValueFirst() {
    co_return;
}

engine::Routine UIManager::OpenOfflineEarningPopUp() {
    co_return;
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::UIManager)
