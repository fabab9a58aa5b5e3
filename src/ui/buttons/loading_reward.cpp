#include "ui/buttons/loading_reward.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace Spindrel::UI {

void LoadingReward::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "enabled", "image", "rewardIcon", "loadingIcon"});
    LoadIcon(values);
}

void LoadingReward::OnEnable() {
    RestartLoop();
}

void LoadingReward::OnDisable() {
    StopLoop();
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::LoadingReward)
