#pragma once

#include <span>
#include <vector>

#include "app/depth_queue.h"
#include "app/draw_list.h"
#include "app/scene_view.h"
#include "engine/math.h"
#include "engine/transform.h"

namespace app {

// Two local axes of an object, scaled and turned into the world, and its origin: the frame of a
// flat shape drawn on the object.
struct PlaneFrame {
    engine::Vec3 origin;
    engine::Vec3 u;
    engine::Vec3 v;

    engine::Vec3 At(engine::Vec2 p) const { return origin + u * p.x + v * p.y; }
};

enum class LocalPlane { XY, XZ };

PlaneFrame FrameOf(const engine::Transform& transform, LocalPlane plane);

// Shapes in a frame, in its units, queued at `depth`. Each draws nothing when any of its points
// lies outside the camera's clip range.
struct PlanePainter {
    const SceneView& view;
    DepthQueue& queue;
    float depth;

    void Outline(const PlaneFrame& frame, std::span<const engine::Vec2> points, Rgba fill,
                 Rgba stroke, float strokeWidth) const;
    // A circle while the frame faces the camera, else the outline of its projection.
    void Disc(const PlaneFrame& frame, float radius, Rgba fill, Rgba stroke,
              float strokeWidth) const;
    // The band between two radii from angle `start` to `end` (radians, from the frame's u
    // toward its v).
    void Band(const PlaneFrame& frame, float inner, float outer, float start, float end,
              Rgba color) const;

private:
    bool ProjectAll(const PlaneFrame& frame, std::span<const engine::Vec2> points,
                    std::vector<engine::Vec2>& out) const;
    void BandAsQuads(const PlaneFrame& frame, float inner, float outer, float start, float end,
                     Rgba color) const;
};

// Points of a circle of `radius`, counter-clockwise from angle `start` to `end`, ends included.
std::vector<engine::Vec2> ArcPoints(float radius, float start, float end, int segments);

}  // namespace app
