/*
 * Sets up an endless alpha tween on a canvas group. Awake must run before Start, since it finds or
 * adds the group that Start hands to the tween.
 */
#include "ui/kit/ui_fade_in_out_effect.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"

namespace Spindrel::UI {

void UIFadeInOutEffect::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<UIFadeInOutEffect>;
    static constexpr engine::Field<UIFadeInOutEffect> kFields[] = {
        F::Value<&UIFadeInOutEffect::fadeValeu>("fadeValeu"),
        F::Value<&UIFadeInOutEffect::fadeTime>("fadeTime"),
    };
    engine::LoadFields(values, *this, kFields);
}

void UIFadeInOutEffect::Awake() {
    myRectTransform = GetComponent<engine::RectTransform>();
    group_ = GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = gameObject().AddComponent<engine::CanvasGroup>();
}

void UIFadeInOutEffect::Start() {
    engine::CanvasGroup* group = group_.Get();
    // The tween leaves from the alpha the group has at this point, and Yoyo brings it back there;
    // -1 means no end. From alpha 1 with the default values, it reaches 0.5 after 0.5 s and is
    // back at 1 after 1 s.
    engine::tween::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, fadeValeu,
        fadeTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::UIFadeInOutEffect)
