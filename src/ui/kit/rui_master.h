#pragma once

#include <span>

#include <string>
#include <vector>

#include "engine/assets/field.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/listener_list.h"
#include "engine/ui/rect_transform.h"

namespace Spindrel::UI {

// Base of every panel and pop-up of the kit: an interface element with an id that opens and
// closes with one of five animations and tells its begin and end listeners when an animation
// is over. A shut-down element is out of sight and takes no presses.
//
// Template values: "Id", "animationType" (alpha, horizontal, vertical, popup, popupAlert),
// "animationTime" (s), "isMenu" (while open it holds the game's menu flag, so that presses do
// not reach the board).
class RUIMaster : public engine::Component {
public:
    enum class AnimationType { alpha = 0, horizontal = 1, vertical = 2, popup = 3, popupAlert = 4 };
    using EventList = engine::ListenerList<>;

    std::string Id;
    AnimationType animationType = AnimationType::alpha;
    float animationTime = 0.5f;  // s
    bool isMenu = false;
    EventList onBegin;
    EventList onEnd;
    EventList dynamicOnEnd;  // emptied after each run
    engine::Handle<engine::CanvasGroup> myCanvasGroup;
    engine::Handle<engine::RectTransform> myRectTransform;

    void Awake() override;

    // Plays the opening animation; with `closeTime` above 0 the element closes that many
    // seconds later. The pop-up animations end twice, so AnimationBegin and AnimationFinish
    // run twice for them.
    virtual void Open(float closeTime);
    virtual void AnimationBegin();
    virtual void Close();
    // Out of sight at once.
    virtual void ShotDown();
    virtual void AnimationFinish();

protected:
    // The template values every element has.
    static std::span<const engine::Field<RUIMaster>> ElementFields();

private:
    void StartOpening();
    void StartClosing();
    void SetAlpha(float alpha);
    engine::Tween FadeTo(float alpha);
    // Keeps the tween so that the next animation can stop it, and calls `then` when it ends.
    void Track(engine::Tween tween, void (RUIMaster::*then)());
    void StopAnimations();
    engine::Routine CloseLater(float seconds);
    // The one place where the kit touches the game's menu flag.
    void HoldMenu(bool isHeld);

    std::vector<engine::Tween> running_;
    engine::RoutineHandle closeTimer_;
};

}  // namespace Spindrel::UI
