#pragma once

#include <algorithm>

#include "engine/math.h"

namespace engine {

// An axis-aligned rectangle in screen pixels: bottom-left corner and size.
struct UIRect {
    float x = 0, y = 0, w = 0, h = 0;

    // Half-open, so a point on the edge between two neighbours lands in exactly one.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    friend bool operator==(const UIRect&, const UIRect&) = default;
};

inline UIRect Intersect(UIRect a, UIRect b) {
    float left = std::max(a.x, b.x);
    float bottom = std::max(a.y, b.y);
    float right = std::min(a.x + a.w, b.x + b.w);
    float top = std::min(a.y + a.h, b.y + b.h);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace engine
