/*
 * Turns the current screen size into one uniform scale and into the canvas rectangle in canvas
 * units. Both are worked out anew at each call, so a new screen or reference size takes effect
 * without any refresh.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <array>

#include "engine/assets/component_registry.h"
#include "engine/ui/read_enum.h"
#include "engine/ui/ui_space.h"
#include "engine/visual/read_enabled.h"

namespace engine {
namespace {
constexpr std::array<std::string_view, 2> kScaleModeNames{"MatchHeight", "MinOfBoth"};

float Ratio(float pixels, float reference) {
    return reference > 0 ? pixels / reference : 1;
}
}  // namespace

float Canvas::ScaleFactor() const {
    Vec2 screen = CurrentScreenSize();
    float byWidth = Ratio(screen.x, referenceWidth);
    float byHeight = Ratio(screen.y, referenceHeight);
    // In the order of CanvasScaleMode, which indexes it. A 1080 by 2400 screen on a 540 by 960
    // reference gives 2 by width and 2.5 by height: MatchHeight takes 2.5, MinOfBoth 2.
    const std::array<float, 2> factors{byHeight, std::min(byWidth, byHeight)};
    float factor = factors[static_cast<std::size_t>(scaleMode)];
    return factor > 0 ? factor : 1;  // no screen yet: keep sizes finite
}

Vec2 Canvas::Size() const {
    float factor = ScaleFactor();
    Vec2 screen = CurrentScreenSize();
    return {screen.x / factor, screen.y / factor};
}

void Canvas::Load(const TemplateReader& values) {
    ReadEnabled(*this, values);
    values.Read("referenceWidth", referenceWidth);
    values.Read("referenceHeight", referenceHeight);
    ReadEnum(values, "scaleMode", scaleMode, kScaleModeNames);
    values.Read("sortingOrder", sortingOrder);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::Canvas)
