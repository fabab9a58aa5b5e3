/*
 * Breaks filled outlines, strokes and ring sectors into plain triangle lists. Curves are first cut
 * into straight segments by CircleSegments, and four-cornered pieces go through AddQuad, so points
 * are appended in threes throughout.
 */
#include "app/tessellate.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using engine::Vec2;

constexpr float kRimPixelsPerSegment = 3;
constexpr int kMinSegments = 12;
constexpr int kMaxSegments = 160;

void AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, std::vector<Vec2>& out) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

// A point of a circle; screen y runs down, so counter-clockwise as seen means y falls.
Vec2 OnCircle(Vec2 center, float radius, float angle) {
    return {center.x + radius * std::cos(angle), center.y - radius * std::sin(angle)};
}

}  // namespace

// The count for a full circle is clamped first and then scaled by the sweep, so a short arc may
// have fewer than kMinSegments. Radius 30 gives ceil(62.8) = 63 for a full turn and ceil(15.75) =
// 16 for a quarter.
int CircleSegments(float radius, float sweep) {
    float fullTurns = std::fabs(sweep) / (2 * engine::kPi);
    int whole = static_cast<int>(
        std::ceil(2 * engine::kPi * std::max(radius, 0.0f) / kRimPixelsPerSegment));
    int segments =
        static_cast<int>(std::ceil(std::clamp(whole, kMinSegments, kMaxSegments) * fullTurns));
    return std::max(segments, 1);
}

void FanTriangles(Vec2 center, std::span<const Vec2> outline, std::vector<Vec2>& out) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        out.insert(out.end(), {center, outline[i], outline[(i + 1) % outline.size()]});
    }
}

void StrokeTriangles(std::span<const Vec2> outline, float width, std::vector<Vec2>& out) {
    float half = width / 2;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i];
        Vec2 b = outline[(i + 1) % outline.size()];
        float length = std::hypot(b.x - a.x, b.y - a.y);
        // Repeated points make a side without direction, and its length cannot be divided by.
        if (length <= 0) continue;
        // With width 4, a side from (0, 0) to (10, 0) gives along (2, 0) and side (0, 2): a quad
        // from x -2 to 12 and y -2 to 2.
        Vec2 along = (b - a) * (half / length);
        Vec2 side{-along.y, along.x};
        AddQuad(a - along - side, b + along - side, b + along + side, a - along + side, out);
    }
}

void RingTriangles(Vec2 center, float inner, float outer, float start, float end,
                   std::vector<Vec2>& out) {
    int segments = CircleSegments(outer, end - start);
    for (int i = 0; i < segments; ++i) {
        // Both ends are computed from the index, not summed up, so neighbouring segments share
        // exactly the same points.
        float from = start + (end - start) * static_cast<float>(i) / static_cast<float>(segments);
        float to = start + (end - start) * static_cast<float>(i + 1) / static_cast<float>(segments);
        Vec2 outerFrom = OnCircle(center, outer, from), outerTo = OnCircle(center, outer, to);
        if (inner <= 0) {
            out.insert(out.end(), {center, outerFrom, outerTo});
            continue;
        }
        AddQuad(OnCircle(center, inner, from), outerFrom, outerTo, OnCircle(center, inner, to),
                out);
    }
}

}  // namespace app
