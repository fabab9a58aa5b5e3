#include "app/loot_shapes.h"

#include <numbers>
#include <vector>

#include "app/draw_color.h"

namespace app {
namespace {

using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Rgba kNone{0, 0, 0, 0};

// The frame's longer axis first, so that marks run along a face however it is turned.
PlaneFrame Lengthwise(const PlaneFrame& face) {
    if (face.u.Length() >= face.v.Length()) return face;
    return {face.origin, face.v, face.u};
}

void Rect(const PlanePainter& painter, const PlaneFrame& frame, Vec2 from, Vec2 to, Rgba fill,
          Rgba stroke, float width) {
    const Vec2 corners[] = {{from.x, from.y}, {to.x, from.y}, {to.x, to.y}, {from.x, to.y}};
    painter.Outline(frame, corners, fill, stroke, width);
}

PlaneFrame Shifted(const PlaneFrame& frame, Vec2 by, float scale) {
    return {frame.At(by), frame.u * scale, frame.v * scale};
}

}  // namespace

// A raised rim and a glint.
void CoinFace(const PlanePainter& painter, const PlaneFrame& face, const ShapeLook& look) {
    painter.Disc(face, 0.36f, Shade(look.fill, 0.85f), Shade(look.fill, 0.7f), 1);
    painter.Disc(Shifted(face, {-0.14f, 0.14f}, 1), 0.08f, Shade(look.fill, 1.35f), kNone, 0);
}

// A printed border and a round portrait in the middle.
void NoteFace(const PlanePainter& painter, const PlaneFrame& face, const ShapeLook& look) {
    const PlaneFrame along = Lengthwise(face);
    Rect(painter, along, {-0.82f, -0.7f}, {0.82f, 0.7f}, kNone, Shade(look.fill, 0.65f),
         look.edgeWidth);
    painter.Disc(along, 0.42f, Shade(look.fill, 1.25f), Shade(look.fill, 0.65f), 1);
}

// A stamped plate and a shine along the top.
void BarFace(const PlanePainter& painter, const PlaneFrame& face, const ShapeLook& look) {
    const PlaneFrame along = Lengthwise(face);
    Rect(painter, along, {-0.5f, -0.45f}, {0.5f, 0.45f}, Shade(look.fill, 0.9f),
         Shade(look.fill, 0.6f), 1);
    Rect(painter, along, {-0.9f, 0.55f}, {0.9f, 0.8f}, Shade(look.fill, 1.3f), kNone, 0);
}

// A round pipe: shading across, a highlight along it and a dark band at each end.
void PipeFace(const PlanePainter& painter, const PlaneFrame& face, const ShapeLook& look) {
    const PlaneFrame along = Lengthwise(face);
    Rect(painter, along, {-1, -1}, {1, -0.55f}, Shade(look.fill, 0.75f), kNone, 0);
    Rect(painter, along, {-1, 0.25f}, {1, 0.5f}, Shade(look.fill, 1.3f), kNone, 0);
    Rect(painter, along, {-1, -1}, {-0.85f, 1}, Shade(look.fill, 0.55f), kNone, 0);
    Rect(painter, along, {0.85f, -1}, {1, 1}, Shade(look.fill, 0.55f), kNone, 0);
}

// A cut stone: a crown of facets over a pointed pavilion.
void Gem(const PlanePainter& painter, const PlaneFrame& frame, const ShapeLook& look) {
    const Vec2 stone[] = {{0, -0.5f}, {0.5f, 0.18f}, {0.3f, 0.5f}, {-0.3f, 0.5f}, {-0.5f, 0.18f}};
    painter.Outline(frame, stone, look.fill, look.edge, look.edgeWidth);
    const Vec2 table[] = {{-0.3f, 0.5f}, {-0.14f, 0.18f}, {0.14f, 0.18f}, {0.3f, 0.5f}};
    painter.Outline(frame, table, Shade(look.fill, 1.3f), kNone, 0);
    const Vec2 left[] = {{-0.5f, 0.18f}, {-0.14f, 0.18f}, {0, -0.5f}};
    painter.Outline(frame, left, Shade(look.fill, 0.8f), kNone, 0);
    const Vec2 right[] = {{0.14f, 0.18f}, {0.5f, 0.18f}, {0, -0.5f}};
    painter.Outline(frame, right, Shade(look.fill, 0.65f), kNone, 0);
    painter.Disc(Shifted(frame, {-0.1f, 0.36f}, 1), 0.05f, Shade(look.fill, 1.6f), kNone, 0);
}

// A round body with a snout, an ear, legs and the coin slot on its back.
void Piggy(const PlanePainter& painter, const PlaneFrame& frame, const ShapeLook& look) {
    const Rgba dark = Shade(look.fill, 0.7f);
    Rect(painter, frame, {-0.32f, -0.5f}, {-0.18f, -0.25f}, dark, kNone, 0);
    Rect(painter, frame, {0.18f, -0.5f}, {0.32f, -0.25f}, dark, kNone, 0);
    const PlaneFrame body{frame.origin + frame.v * 0.04f, frame.u * 0.9f, frame.v * 0.8f};
    const std::vector<Vec2> round = ArcPoints(0.5f, 0, 2 * kPi, 32);
    painter.Outline(body, round, look.fill, look.edge, look.edgeWidth);
    const Vec2 ear[] = {{-0.2f, 0.3f}, {-0.05f, 0.34f}, {-0.16f, 0.5f}};
    painter.Outline(frame, ear, dark, kNone, 0);
    const PlaneFrame snout{frame.At({-0.46f, 0.02f}), frame.u * 0.16f, frame.v * 0.24f};
    painter.Outline(snout, round, Shade(look.fill, 0.85f), look.edge, 1);
    painter.Disc(Shifted(frame, {-0.24f, 0.14f}, 1), 0.04f, Shade(look.fill, 0.3f), kNone, 0);
    Rect(painter, frame, {0.02f, 0.36f}, {0.22f, 0.41f}, Shade(look.fill, 0.35f), kNone, 0);
}

}  // namespace app
