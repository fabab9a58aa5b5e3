#include "app/window_controls.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_draw.h"
#include "engine/world.h"

namespace app {
namespace {
constexpr float kNotchPixels = 60;  // one wheel notch, in screen pixels
}  // namespace

engine::Button* FindBackButton(engine::World& world) {
    engine::Button* topmost = nullptr;
    engine::ForEachDrawable(world, [&topmost](const engine::UIDrawItem& item) {
        if (item.alpha <= 0 || !item.object->CompareTag(kBackTag)) return;
        auto* button = item.object->GetComponent<engine::Button>();
        if (button && button->IsPressable()) topmost = button;  // later ones lie on top
    });
    return topmost;
}

bool ScrollListAt(engine::World& world, engine::Vec2 point, float notches) {
    for (engine::ScrollRect* list : world.FindObjectsOfType<engine::ScrollRect>()) {
        auto* view = list->gameObject().GetComponent<engine::RectTransform>();
        engine::RectTransform* content = list->content.Get();
        if (!view || !content || !view->ScreenRect().Contains(point)) continue;
        float viewHeight = view->ScreenRect().h, contentHeight = content->ScreenRect().h;
        float unitsPerPixel = content->sizeDelta.y > 0 && contentHeight > 0
                                  ? content->sizeDelta.y / contentHeight
                                  : 1;
        float overhang = std::max(0.0f, contentHeight - viewHeight) * unitsPerPixel;
        engine::Vec2 at = content->anchoredPosition();
        at.y = std::clamp(at.y - notches * kNotchPixels * unitsPerPixel, 0.0f, overhang);
        content->SetAnchoredPosition(at);
        return true;
    }
    return false;
}

}  // namespace app
