#pragma once

#include <cmath>
#include <cstdint>

#include "app/draw_list.h"
#include "engine/math.h"

namespace app {

inline uint8_t ToByte(float unit) {
    return static_cast<uint8_t>(std::lround(engine::Clamp(unit, 0, 1) * 255));
}

inline Rgba ToRgba(engine::Color c, float alpha = 1) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * alpha)};
}

// The same colour with its red, green and blue scaled by `factor`; alpha kept.
inline Rgba Shade(Rgba c, float factor) {
    auto scale = [factor](uint8_t v) { return ToByte(static_cast<float>(v) / 255 * factor); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

inline Rgba WithAlpha(Rgba c, uint8_t alpha) {
    c.a = alpha;
    return c;
}

// Perceived brightness 0..1, for picking a readable colour on top.
inline float Luminance(Rgba c) {
    return (0.299f * static_cast<float>(c.r) + 0.587f * static_cast<float>(c.g) +
            0.114f * static_cast<float>(c.b)) /
           255;
}

}  // namespace app
