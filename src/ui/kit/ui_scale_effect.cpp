/*
 * Pulses a scale with two tweens in a row: Start shrinks the object to the low scale, and the end
 * of that tween calls Pulse, which loops between the low and the high scale.
 */
#include "ui/kit/ui_scale_effect.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"

namespace Spindrel::UI {

void UIScaleEffect::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<UIScaleEffect>;
    static constexpr engine::Field<UIScaleEffect> kFields[] = {
        F::Value<&UIScaleEffect::scaleSpeedTime>("scaleSpeedTime"),
        F::Value<&UIScaleEffect::maxScale>("maxScale"),
        F::Value<&UIScaleEffect::minScale>("minScale"),
    };
    engine::LoadFields(values, *this, kFields);
}

void UIScaleEffect::Start() {
    maxVector3 = {maxScale, maxScale, maxScale};
    minVector3 = {minScale, minScale, minScale};
    // The callback holds a handle instead of this, because the component may be gone when the
    // tween completes; Get then gives null and no pulse starts.
    engine::Handle<UIScaleEffect> self = this;
    engine::tween::Scale(gameObject(), minVector3, scaleSpeedTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (UIScaleEffect* alive = self.Get()) alive->Pulse();
        });
}

// From the low scale up and back down, for ever.
void UIScaleEffect::Pulse() {
    // Leaves from the low scale the first tween ended on; with the default values, 0.9 to 1.1 and
    // back takes 1 s.
    engine::tween::Scale(gameObject(), maxVector3, scaleSpeedTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::UIScaleEffect)
