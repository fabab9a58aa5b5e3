#include "ui/kit/rui_master.h"

#include <array>

#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/ui/read_enum.h"

namespace Spindrel::UI {
namespace {

constexpr std::array<std::string_view, 5> kAnimationNames{"alpha", "horizontal", "vertical",
                                                          "popup", "popupAlert"};

}  // namespace

std::span<const engine::Field<RUIMaster>> RUIMaster::ElementFields() {
    using F = engine::Fields<RUIMaster>;
    static constexpr engine::Field<RUIMaster> kFields[] = {
        F::Value<&RUIMaster::Id>("Id"),
        {"animationType",
         [](const engine::TemplateReader& values, std::string_view key, RUIMaster& element) {
             engine::ReadEnum(values, key, element.animationType, kAnimationNames);
         }},
        F::Value<&RUIMaster::animationTime>("animationTime"),
        F::Value<&RUIMaster::isMenu>("isMenu"),
    };
    return kFields;
}

void RUIMaster::Awake() {
    myCanvasGroup = GetComponent<engine::CanvasGroup>();
    if (!myCanvasGroup) myCanvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    myRectTransform = GetComponent<engine::RectTransform>();
}

void RUIMaster::Open(float closeTime) {
    if (isMenu) HoldMenu(true);
    StopCoroutine(closeTimer_);
    closeTimer_ = {};
    StartOpening();
    if (closeTime > 0) closeTimer_ = StartCoroutine(CloseLater(closeTime));
}

void RUIMaster::Close() {
    StartClosing();
}

void RUIMaster::AnimationBegin() {
    onBegin.Invoke();
    if (engine::CanvasGroup* group = myCanvasGroup.Get()) group->isInteractable = true;
}

void RUIMaster::AnimationFinish() {
    onEnd.Invoke();
    dynamicOnEnd.Invoke();
    dynamicOnEnd.RemoveAllListeners();
    if (engine::CanvasGroup* group = myCanvasGroup.Get()) {
        group->isInteractable = false;
        group->alpha = 0;
    }
    ShotDown();
}

void RUIMaster::Track(engine::Tween tween, void (RUIMaster::*then)()) {
    engine::Handle<RUIMaster> self = this;
    tween.OnComplete([self, then] {
        if (RUIMaster* alive = self.Get()) (alive->*then)();
    });
    running_.push_back(tween);
}

void RUIMaster::StopAnimations() {
    for (const engine::Tween& tween : running_)
        tween.Kill();
    running_.clear();
}

engine::Routine RUIMaster::CloseLater(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    closeTimer_ = {};
    Close();
}

}  // namespace Spindrel::UI
