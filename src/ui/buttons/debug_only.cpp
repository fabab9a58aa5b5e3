#include "ui/buttons/debug_only.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/game_object.h"
#include "platform/deployment.h"

namespace Spindrel::UI {

bool DebugOnly::IsDebugOn(const std::optional<std::string>& setting) {
    return setting == "1";
}

void DebugOnly::Awake() {
    const platform::Deployment deployment =
        platform::Deployment::Load(engine::TemplateLibrary::AssetRoot());
    gameObject().SetActive(IsDebugOn(deployment.Get("debug")));
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::DebugOnly)
