/*
 * Projects shapes drawn in a 3D plane onto the screen and queues them as 2D commands. A
 * `PlaneFrame` gives the plane's origin and axes, and points are given in its coordinates. Discs
 * and bands become a true circle or ring when the plane faces the view, and polygons otherwise. A
 * shape with a tested point out of view is dropped whole, not clipped.
 */
#include "app/plane_shapes.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr int kCircleSegments = 40;
constexpr float kFullTurn = 2 * engine::kPi;

float Length(engine::Vec2 a) {
    return std::hypot(a.x, a.y);
}

// Angle of a screen direction, counter-clockwise as seen (screen y runs down).
float SeenAngle(engine::Vec2 direction) {
    return std::atan2(-direction.y, direction.x);
}

// Keeps segments about as long as those of a 40-sided circle: a sweep of 0.5 radians gives 3.2,
// rounded up to 4. Tiny sweeps still get 2.
int SegmentsFor(float sweep) {
    return std::max(2, static_cast<int>(std::ceil(kCircleSegments * sweep / kFullTurn)));
}

}  // namespace

// Each axis is the difference between two transformed points, so the position cancels out and what
// the transform does to a unit step remains.
PlaneFrame FrameOf(const engine::Transform& transform, LocalPlane plane) {
    engine::Vec3 origin = transform.TransformPoint({});
    engine::Vec3 second = plane == LocalPlane::XY ? engine::Vec3{0, 1, 0} : engine::Vec3{0, 0, 1};
    return {origin, transform.TransformPoint({1, 0, 0}) - origin,
            transform.TransformPoint(second) - origin};
}

// Returns both ends, so one point more than `segments`, which must be at least 1 because the angle
// is divided by it.
std::vector<engine::Vec2> ArcPoints(float radius, float start, float end, int segments) {
    std::vector<engine::Vec2> points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        float angle = start + (end - start) * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

// Stops at the first point out of view and leaves `out` partly filled, so its content counts only
// when the result is true.
bool PlanePainter::ProjectAll(const PlaneFrame& frame, std::span<const engine::Vec2> points,
                              std::vector<engine::Vec2>& out) const {
    out.clear();
    out.reserve(points.size());
    for (engine::Vec2 p : points) {
        Projected seen = view.Project(frame.At(p));
        if (!view.IsInView(seen.depth)) return false;
        out.push_back(seen.point);
    }
    return true;
}

void PlanePainter::Outline(const PlaneFrame& frame, std::span<const engine::Vec2> points, Rgba fill,
                           Rgba stroke, float strokeWidth) const {
    PolygonCommand polygon{{}, {}, fill, stroke, strokeWidth};
    // The size check also keeps the division for the centre away from zero.
    if (points.size() < 3 || !ProjectAll(frame, points, polygon.points)) return;
    engine::Vec2 sum;  // the middle of a convex or evenly toothed outline
    for (engine::Vec2 p : polygon.points)
        sum = sum + p;
    polygon.center = sum * (1.0f / static_cast<float>(polygon.points.size()));
    queue.Add(depth, std::move(polygon));
}

void PlanePainter::Disc(const PlaneFrame& frame, float radius, Rgba fill, Rgba stroke,
                        float strokeWidth) const {
    if (!view.IsFacing(frame.u, frame.v)) {
        std::vector<engine::Vec2> points = ArcPoints(radius, 0, kFullTurn, kCircleSegments);
        points.pop_back();  // the last point repeats the first
        Outline(frame, points, fill, stroke, strokeWidth);
        return;
    }
    Projected center = view.Project(frame.origin);
    if (!view.IsInView(center.depth)) return;
    // The radius on the screen is measured by projecting a point of the rim, which takes in both
    // the frame's scale and the distance.
    float seen = Length(view.Project(frame.At({radius, 0})).point - center.point);
    queue.Add(depth, CircleCommand{center.point, seen, fill, stroke, strokeWidth});
}

void PlanePainter::Band(const PlaneFrame& frame, float inner, float outer, float start, float end,
                        Rgba color) const {
    // A sweep beyond a full turn would cover itself, so it is cut to one.
    end = std::min(end, start + kFullTurn);
    if (end <= start || outer <= inner) return;
    if (!view.IsFacing(frame.u, frame.v)) {
        BandAsQuads(frame, inner, outer, start, end, color);
        return;
    }
    Projected center = view.Project(frame.origin);
    if (!view.IsInView(center.depth)) return;
    // Unit steps along both axes are projected: `u` gives the scale and the starting angle, and
    // the pair shows whether the frame is mirrored.
    engine::Vec2 seenU = view.Project(frame.At({1, 0})).point - center.point;
    engine::Vec2 seenV = view.Project(frame.At({0, 1})).point - center.point;
    float unit = Length(seenU);
    // A mirrored frame runs the angles the other way round on the screen.
    bool isMirrored = seenU.x * seenV.y - seenU.y * seenV.x > 0;
    float base = SeenAngle(seenU);
    // Mirroring turns the angles round, so the band's end becomes its start. With base 0 and a
    // band from 0.5 to 1.5 it begins at -1.5, which wraps to about 4.78 and runs on to 5.78.
    float from = std::fmod(isMirrored ? base - end : base + start, kFullTurn);
    // `fmod` keeps the sign of its input, so negative angles need a turn added. The end may still
    // pass a full turn.
    if (from < 0) from += kFullTurn;
    queue.Add(depth, RingCommand{center.point, inner * unit, outer * unit, from,
                                 from + (end - start), color});
}

void PlanePainter::BandAsQuads(const PlaneFrame& frame, float inner, float outer, float start,
                               float end, Rgba color) const {
    int segments = SegmentsFor(end - start);
    std::vector<engine::Vec2> outside = ArcPoints(outer, start, end, segments);
    std::vector<engine::Vec2> inside = ArcPoints(inner, start, end, segments);
    for (int i = 0; i < segments; ++i) {
        auto k = static_cast<std::size_t>(i);
        // Inner, outer, next outer, next inner walks round the quad without crossing itself.
        // Neighbouring quads share an edge, so the strip has no gaps.
        engine::Vec2 quad[] = {inside[k], outside[k], outside[k + 1], inside[k + 1]};
        Outline(frame, quad, color, {}, 0);
    }
}

}  // namespace app
