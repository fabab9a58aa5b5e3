#pragma once

#include <span>
#include <vector>

#include "engine/math.h"

namespace app {

// Triangles for a drawing back end: every three points make one. Each call appends to `out`.

// The fan from `center` over a closed outline.
void FanTriangles(engine::Vec2 center, std::span<const engine::Vec2> outline,
                  std::vector<engine::Vec2>& out);
// A band of `width` pixels along a closed outline, each side stretched past its corners by
// half the width so that the corners are filled.
void StrokeTriangles(std::span<const engine::Vec2> outline, float width,
                     std::vector<engine::Vec2>& out);
// The band between two radii from `start` to `end` (radians, counter-clockwise as seen on a
// screen whose y runs down); a disc or pie when `inner` is 0.
void RingTriangles(engine::Vec2 center, float inner, float outer, float start, float end,
                   std::vector<engine::Vec2>& out);

// Segments that keep a circle of this radius smooth: about one every 3 pixels of its rim.
int CircleSegments(float radius, float sweep);

}  // namespace app
