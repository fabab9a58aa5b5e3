#pragma once

#include "ui/buttons/readiness_icon.h"

namespace Spindrel::UI {

// A reward icon that checks for a ready advert for as long as it is shown.
class LoadingReward : public engine::ComponentOf<LoadingReward, ReadinessIcon> {
public:
    // Template values: "image", "rewardIcon", "loadingIcon".
    void Load(const engine::TemplateReader& values) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Spindrel::UI
