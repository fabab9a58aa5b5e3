/*
 * Ties the readiness loop of its base to the component's enabled state: enabling starts the loop
 * afresh, and disabling stops it, so no checks run while it is off.
 */
#include "ui/buttons/loading_reward.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/visual/read_enabled.h"

namespace Spindrel::UI {

void LoadingReward::Load(const engine::TemplateReader& values) {
    engine::ReadEnabled(*this, values);
    engine::LoadFields(values, *this, IconFields());
}

void LoadingReward::OnEnable() {
    RestartLoop();
}

void LoadingReward::OnDisable() {
    StopLoop();
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::LoadingReward)
