#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// How a canvas designed at its reference size fits the actual screen; the scale is uniform.
enum class CanvasScaleMode { MatchHeight, MinOfBoth };

// Root of a screen-space overlay. Its rectangle is the whole screen, measured in canvas units:
// the reference size scaled to the screen. A canvas below another one starts an overlay of
// its own.
class Canvas : public ComponentOf<Canvas> {
public:
    float referenceWidth = 540;
    float referenceHeight = 960;
    CanvasScaleMode scaleMode = CanvasScaleMode::MatchHeight;
    int sortingOrder = 0;  // higher draws on top; equal orders go by hierarchy order

    // Screen pixels per canvas unit on the current screen.
    float ScaleFactor() const;
    // The canvas rectangle in canvas units.
    Vec2 Size() const;

    void Load(const TemplateReader& values) override;
};

}  // namespace engine
