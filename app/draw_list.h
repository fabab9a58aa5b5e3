#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/math.h"
#include "engine/ui/label.h"

namespace engine {
class World;
}

namespace app {

class PictureCatalog;

// Every coordinate of a draw list is in screen pixels from the top-left corner, y down, as
// drawing back ends count them (the engine counts from the bottom left, y up).

struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Rgba, Rgba) = default;
};

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct ScreenSize {
    int width = 540;
    int height = 960;
};

// A closed outline, filled as a fan from `center`, so the outline must be star-shaped around
// it (any convex shape, a gear). A fill alpha of 0 draws the outline alone.
struct PolygonCommand {
    std::vector<engine::Vec2> points;
    engine::Vec2 center;
    Rgba fill;
    Rgba stroke;
    float strokeWidth = 0;
};

struct CircleCommand {
    engine::Vec2 center;
    float radius = 0;
    Rgba fill;
    Rgba stroke;
    float strokeWidth = 0;
};

// A band between two radii (a pie when the inner one is 0) from the start to the end angle:
// radians, counter-clockwise as seen on the screen, from the screen's +x.
struct RingCommand {
    engine::Vec2 center;
    float innerRadius = 0;
    float outerRadius = 0;
    float startAngle = 0;
    float endAngle = 0;
    Rgba color;
};

struct RectCommand {
    PixelRect rect;
    Rgba fill;
    Rgba stroke;
    float strokeWidth = 0;
};

// Text placed in `box` by the alignment; a box of no size puts it around its corner point.
struct TextCommand {
    std::string text;
    PixelRect box;
    engine::TextAlignment alignment = engine::TextAlignment::Center;
    float lineHeight = 16;  // pixels
    Rgba color;
    bool isBold = false;
    bool isWrapping = false;  // breaks lines that are wider than the box
};

// A picture file of the catalog, stretched over the rectangle (or fitted into it), tinted.
struct PictureCommand {
    std::string name;
    PixelRect rect;
    Rgba tint;
    float fillAmount = 1;  // share shown, from the left
    bool isPreservingAspect = false;
    float angle = 0;  // degrees, clockwise on the screen, about the rectangle's centre
};

using DrawShape = std::variant<PolygonCommand, CircleCommand, RingCommand, RectCommand, TextCommand,
                               PictureCommand>;

struct DrawCommand {
    DrawShape shape;
    PixelRect clip;  // only this part of the screen is drawn on
};

struct DrawList {
    ScreenSize size;
    Rgba background;
    std::vector<DrawCommand> commands;  // in drawing order: later ones lie on top
};

// What the world shows on a screen of `size` (the world's own screen size): the scene seen
// from Camera::main(), farthest first and its 3D texts above its shapes, then the UI canvases
// on top. Images whose picture is not in `pictures` are drawn as rectangles of their colour
// with the picture's name, and reported once.
DrawList BuildDrawList(engine::World& world, ScreenSize size, const PictureCatalog& pictures);
DrawList BuildDrawList(engine::World& world, ScreenSize size);

}  // namespace app
