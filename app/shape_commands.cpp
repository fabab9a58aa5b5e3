/*
 * Translates scene descriptors into draw commands queued by depth. Each Add function first
 * projects its object's position and queues nothing when that is outside the clip range. Rings and
 * rectangles then go to PlanePainter in the object's own XY plane and so follow its rotation and
 * scale, while texts and particle dots are laid out directly in screen pixels. The whole shape
 * shares the depth of the object's position.
 */
#include "app/shape_commands.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/draw_color.h"
#include "app/plane_shapes.h"
#include "engine/game_object.h"
#include "engine/visual/particle_effect.h"
#include "engine/visual/rectangle_shape.h"
#include "engine/visual/ring_shape.h"
#include "engine/visual/text_mesh.h"

namespace app {
namespace {

using engine::Vec2;

constexpr int kCornerSegments = 4;
constexpr int kParticleDots = 10;
constexpr float kParticleSpread = 0.5f;  // world units at full swell, before the object's scale
constexpr float kGoldenTurn = 0.618034f;

// Where a component's object is seen, or nothing when it is outside the clip range.
bool Locate(const SceneView& view, const engine::Component& component, Projected& out) {
    out = view.Project(component.transform().position());
    return view.IsInView(out.depth);
}

// A rectangle's outline with rounded corners, counter-clockwise from the bottom right.
std::vector<Vec2> RoundedRect(float halfWidth, float halfHeight, float radius) {
    // A corner cannot be rounder than half the shorter side: half sizes 3 and 1 with radius 2 give
    // 1, and the short sides become half circles.
    radius = std::clamp(radius, 0.0f, std::min(halfWidth, halfHeight));
    const Vec2 corners[] = {{halfWidth - radius, -halfHeight + radius},
                            {halfWidth - radius, halfHeight - radius},
                            {-halfWidth + radius, halfHeight - radius},
                            {-halfWidth + radius, -halfHeight + radius}};
    std::vector<Vec2> points;
    for (int i = 0; i < 4; ++i) {
        // With radius 0 an arc would only repeat the same corner point, so the corner is added
        // once.
        if (radius <= 0) {
            points.push_back(corners[i]);
            continue;
        }
        // Corner 0, the bottom right, runs from -90 to 0 degrees, corner 1 from 0 to 90, and so
        // on. The straight sides arise between the end of one arc and the start of the next.
        float start = (static_cast<float>(i) - 1) * engine::kPi / 2;
        for (Vec2 p : ArcPoints(radius, start, start + engine::kPi / 2, kCornerSegments))
            points.push_back(corners[i] + p);
    }
    return points;
}

}  // namespace

void AddRing(const SceneView& view, const engine::RingShape& ring, DepthQueue& queue) {
    Projected at;
    if (!Locate(view, ring, at)) return;
    PlaneFrame frame = FrameOf(ring.transform(), LocalPlane::XY);
    float half = std::max(ring.thickness, 0.0f) / 2;
    // The band is centred on the radius: radius 1 with thickness 0.2 covers 0.9 to 1.1. Without
    // thickness the inner radius is 0 and the shape is a filled disc or sector.
    float inner = half > 0 ? std::max(ring.radius - half, 0.0f) : 0;
    PlanePainter{view, queue, at.depth}.Band(frame, inner, ring.radius + half,
                                             ring.angleRadiansStart, ring.angleRadiansEnd,
                                             ToRgba(ring.color));
}

void AddRectangle(const SceneView& view, const engine::RectangleShape& shape, DepthQueue& queue) {
    Projected at;
    if (!Locate(view, shape, at)) return;
    PlaneFrame frame = FrameOf(shape.transform(), LocalPlane::XY);
    Rgba color = ToRgba(shape.color);
    PlanePainter painter{view, queue, at.depth};
    // No thickness means a filled rectangle without a stroke.
    if (shape.thickness <= 0) {
        painter.Outline(frame, RoundedRect(shape.width / 2, shape.height / 2, shape.cornerRadius),
                        color, {}, 0);
        return;
    }
    // The band lies inside the rectangle: its middle line is half a thickness in.
    float inset = shape.thickness / 2;
    std::vector<Vec2> middle =
        RoundedRect(shape.width / 2 - inset, shape.height / 2 - inset, shape.cornerRadius - inset);
    // The stroke width is wanted in pixels, so the local thickness is scaled by the length of u
    // and then by the view: 0.1 at scale 2 and 50 pixels per unit gives 10.
    float pixels = shape.thickness * frame.u.Length() * view.PixelsPerUnit(frame.origin);
    // The fill has alpha 0, which leaves just the stroke visible.
    painter.Outline(frame, middle, WithAlpha(color, 0), color, pixels);
}

void AddText(const SceneView& view, const engine::TextMesh& text, DepthQueue& queue) {
    Projected at;
    if (text.text.empty() || !Locate(view, text, at)) return;
    // The font size counts as world units at the object's position; the object's own scale does
    // not enter.
    float lineHeight = text.fontSize * view.PixelsPerUnit(text.transform().position());
    // The box has no size, so centre alignment places the text around the projected point.
    queue.Add(at.depth, TextCommand{text.text,
                                    {at.point.x, at.point.y, 0, 0},
                                    engine::TextAlignment::Center,
                                    lineHeight,
                                    ToRgba(text.color),
                                    false,
                                    false});
}

void AddParticles(const SceneView& view, const engine::ParticleEffect& effect, double gameTime,
                  DepthQueue& queue) {
    Projected at;
    if (!effect.isPlaying() || !Locate(view, effect, at)) return;
    // The lower bound keeps a zero duration out of the division and the fmod.
    float duration = std::max(effect.duration, 0.05f);
    // Runs from 0 towards 1 and starts again: game time 2.5 with duration 2 gives 0.25. The
    // remainder is taken in double, so long game times do not lose the fraction.
    auto swell = static_cast<float>(std::fmod(gameTime, duration) / duration);
    engine::Vec3 scale = effect.transform().lossyScale();
    float spread =
        kParticleSpread * std::fabs(scale.x) * view.PixelsPerUnit(effect.transform().position());
    // With a spread of 50 pixels a dot's radius shrinks from 6 to 3 over the cycle; the floor of
    // 1.5 keeps distant dots visible.
    float dot = std::max(1.5f, spread * 0.12f * (1 - 0.5f * swell));
    Rgba color = ToRgba(effect.color, 1 - 0.7f * swell);
    for (int i = 0; i < kParticleDots; ++i) {
        // Fractions of golden-ratio multiples (0, 0.618, 0.236 and so on) scatter the dots without
        // a random generator, so the pattern repeats exactly.
        float jitter = std::fmod(static_cast<float>(i) * kGoldenTurn, 1.0f);
        // Dots are 36 degrees apart and jitter moves one by less than 18, so they stay in order
        // around the ring.
        float angle = 2 * engine::kPi * (static_cast<float>(i) + 0.5f * jitter) / kParticleDots;
        // The distance grows from at least 0.245 of the spread at the start to at most the full
        // spread at the end.
        float reach = spread * (0.35f + 0.65f * swell) * (0.7f + 0.3f * jitter);
        // The sine is subtracted because pixel y points down, which keeps the angles
        // counter-clockwise on the screen.
        Vec2 center{at.point.x + reach * std::cos(angle), at.point.y - reach * std::sin(angle)};
        queue.Add(at.depth, CircleCommand{center, dot, color, {}, 0});
    }
}

}  // namespace app
