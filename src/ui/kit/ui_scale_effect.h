#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace Spindrel::UI {

// Pulses its object's scale between a low and a high value, linearly and for ever, shrinking
// first.
//
// Template values: "scaleSpeedTime" (s each way), "maxScale", "minScale".
class UIScaleEffect : public engine::ComponentOf<UIScaleEffect> {
public:
    float scaleSpeedTime = 0.5f;  // s
    float maxScale = 1.1f;
    float minScale = 0.9f;
    engine::Vec3 maxVector3;
    engine::Vec3 minVector3;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;

private:
    void Pulse();
};

}  // namespace Spindrel::UI
