/*
 * Switches its object on or off at Awake, from a deployment setting.
 */
#include "ui/buttons/debug_only.h"

#include "engine/assets/component_registry.h"
#include "engine/game_object.h"
#include "platform/services.h"

namespace Spindrel::UI {

bool DebugOnly::IsDebugOn(const std::optional<std::string>& setting) {
    // An empty optional never equals a string, so a missing setting counts as off, as do "true"
    // and "01".
    return setting == "1";
}

void DebugOnly::Awake() {
    const platform::DeploymentValues* deployment = platform::CurrentServices().deployment;
    gameObject().SetActive(IsDebugOn(deployment ? deployment->Get("debug") : std::nullopt));
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::DebugOnly)
