/*
 * Walks the drawable UI items in drawing order and keeps the last visible one that has the back
 * tag and a pressable button, so a covered button loses to the one above it.
 */
#include "app/window_controls.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_draw.h"
#include "engine/world.h"

namespace app {

engine::Button* FindBackButton(engine::World& world) {
    engine::Button* topmost = nullptr;
    engine::ForEachDrawable(world, [&topmost](const engine::UIDrawItem& item) {
        if (item.alpha <= 0 || !item.object->CompareTag(kBackTag)) return;
        auto* button = item.object->GetComponent<engine::Button>();
        if (button && button->IsPressable()) topmost = button;  // later ones lie on top
    });
    return topmost;
}

}  // namespace app
