#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Spindrel::UI {

// Pulses its element's alpha (its canvas group's, one is added if missing) down to a low
// value and back to 1, linearly and for ever.
//
// Template values: "fadeValeu" (the low alpha), "fadeTime" (s each way).
class UIFadeInOutEffect : public engine::ComponentOf<UIFadeInOutEffect> {
public:
    engine::Handle<engine::RectTransform> myRectTransform;
    float fadeValeu = 0.5f;
    float fadeTime = 0.5f;  // s

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Start() override;

private:
    engine::Handle<engine::CanvasGroup> group_;
};

}  // namespace Spindrel::UI
