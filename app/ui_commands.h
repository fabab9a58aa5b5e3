#pragma once

#include <vector>

#include "app/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace engine {
class World;
}

namespace app {

class PictureCatalog;

// An engine screen rectangle (bottom left, y up) in draw-list pixels.
PixelRect ToPixels(engine::UIRect rect, ScreenSize screen);

// Appends the images and labels of the world's canvases in their draw order. The label of the
// input field being edited shows a blinking caret.
void AddUI(engine::World& world, ScreenSize screen, const PictureCatalog& pictures,
           std::vector<DrawCommand>& out);

}  // namespace app
