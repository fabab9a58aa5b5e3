/*
 * Fits the game's aspect into the drawable and maps window points into that rectangle.
 */
#include "app/letterbox.h"

#include <algorithm>
#include <cmath>

namespace app {

Letterbox FitAspect(int drawableWidth, int drawableHeight, int aspectWidth, int aspectHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0 || aspectWidth <= 0 || aspectHeight <= 0) {
        return {};
    }
    // The tighter axis decides: 540 by 960 in 1920 by 1080 gives 1.125, so 608 by 1080 at x 656.
    double scale = std::min(static_cast<double>(drawableWidth) / aspectWidth,
                            static_cast<double>(drawableHeight) / aspectHeight);
    // Rounding can neither overflow the drawable nor leave a side of zero.
    int width = std::clamp(static_cast<int>(std::lround(aspectWidth * scale)), 1, drawableWidth);
    int height = std::clamp(static_cast<int>(std::lround(aspectHeight * scale)), 1, drawableHeight);
    return {(drawableWidth - width) / 2, (drawableHeight - height) / 2, width, height};
}

engine::Vec2 WindowToGame(engine::Vec2 window, engine::Vec2 windowSize, engine::Vec2 drawableSize,
                          const Letterbox& box) {
    // An unknown window size counts as one pixel per point.
    float sx = windowSize.x > 0 ? drawableSize.x / windowSize.x : 1;
    float sy = windowSize.y > 0 ? drawableSize.y / windowSize.y : 1;
    float x = window.x * sx - static_cast<float>(box.x);
    float y = window.y * sy - static_cast<float>(box.y);
    // Points on the bars fall outside the box's range and are not clamped.
    return {x, static_cast<float>(box.height) - y};
}

}  // namespace app
