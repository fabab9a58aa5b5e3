#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "ui/kit/rcanvas.h"
#include "ui/kit/rui_master.h"

// The five animations: opening, closing and the instant shut-down of each type. A new
// animation stops the one still running, so that a late end cannot undo it.
namespace Spindrel::UI {
namespace {

constexpr engine::Vec3 kShown{1, 1, 1};
constexpr engine::Vec3 kGone{0, 0, 0};
constexpr engine::Vec3 kAlertGone{0.5f, 0.5f, 0.5f};

engine::Tween MoveLocalX(engine::GameObject& object, float to, float duration) {
    engine::Transform* transform = &object.transform();
    return engine::tween::To(
        &object, [transform] { return transform->localPosition.x; },
        [transform](float x) { transform->localPosition.x = x; }, to, duration);
}

}  // namespace

void RUIMaster::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = myCanvasGroup.Get()) group->alpha = alpha;
}

engine::Tween RUIMaster::FadeTo(float alpha) {
    engine::CanvasGroup* group = myCanvasGroup.Get();
    if (!group) return {};
    return engine::tween::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
        animationTime);
}

void RUIMaster::StartOpening() {
    StopAnimations();
    engine::GameObject& object = gameObject();
    engine::Vec3& position = object.transform().localPosition;
    switch (animationType) {
        case AnimationType::alpha:
            position.y = 0;
            Track(FadeTo(1), &RUIMaster::AnimationBegin);
            break;
        case AnimationType::horizontal:
        case AnimationType::vertical:
            if (myCanvasGroup && myCanvasGroup->alpha < 1) SetAlpha(1);
            Track(engine::tween::LocalMove(object, {0, 0, position.z}, animationTime),
                  &RUIMaster::AnimationBegin);
            break;
        case AnimationType::popup:
        case AnimationType::popupAlert:
            Track(engine::tween::Scale(object, kShown, animationTime)
                      .SetEase(engine::Ease::InOutBack),
                  &RUIMaster::AnimationBegin);
            Track(FadeTo(1), &RUIMaster::AnimationBegin);
            break;
    }
}

void RUIMaster::StartClosing() {
    StopAnimations();
    engine::GameObject& object = gameObject();
    const engine::Vec2 canvas = RCanvas::canvasSize;
    switch (animationType) {
        case AnimationType::alpha:
            Track(FadeTo(0), &RUIMaster::AnimationFinish);
            break;
        case AnimationType::horizontal:
            Track(engine::tween::LocalMoveY(object, canvas.y, animationTime),
                  &RUIMaster::AnimationFinish);
            break;
        case AnimationType::vertical:
            Track(MoveLocalX(object, canvas.x, animationTime), &RUIMaster::AnimationFinish);
            break;
        case AnimationType::popup:
        case AnimationType::popupAlert: {
            const engine::Vec3 to = animationType == AnimationType::popup ? kGone : kAlertGone;
            Track(engine::tween::Scale(object, to, animationTime).SetEase(engine::Ease::InOutBack),
                  &RUIMaster::AnimationFinish);
            Track(FadeTo(0), &RUIMaster::AnimationFinish);
            break;
        }
    }
}

void RUIMaster::ShotDown() {
    HoldMenu(false);
    engine::Transform& transform = gameObject().transform();
    const engine::Vec2 canvas = RCanvas::canvasSize;
    const bool isHidingAlpha =
        animationType == AnimationType::alpha || animationType == AnimationType::popupAlert;
    const bool isLocking = animationType != AnimationType::popup;
    if (isHidingAlpha) SetAlpha(0);
    if (isLocking && myCanvasGroup) myCanvasGroup->isInteractable = false;
    switch (animationType) {
        case AnimationType::alpha:
        case AnimationType::horizontal:
            transform.localPosition.y = 2 * canvas.y;
            break;
        case AnimationType::vertical:
            transform.localPosition.x = 2 * canvas.x;
            break;
        case AnimationType::popup:
        case AnimationType::popupAlert:
            transform.localScale = kGone;
            break;
    }
}

}  // namespace Spindrel::UI
