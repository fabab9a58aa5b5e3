#pragma once

#include "app/draw_list.h"
#include "engine/camera.h"
#include "engine/math.h"

namespace app {

// A world point as the camera sees it: pixels (y down) and the distance in front.
struct Projected {
    engine::Vec2 point;
    float depth = 0;
};

// The main camera's view onto a screen of draw-list pixels.
class SceneView {
public:
    SceneView(const engine::Camera& camera, ScreenSize screen);

    Projected Project(engine::Vec3 world) const;
    // Between the near and far clip planes.
    bool IsInView(float depth) const;
    // Screen pixels that one world unit at `world` covers, across the view.
    float PixelsPerUnit(engine::Vec3 world) const;
    // Whether a flat shape spanned by the world axes u and v lies square to the view, so that
    // its circles stay circles on the screen.
    bool IsFacing(engine::Vec3 u, engine::Vec3 v) const;
    // How squarely the side of a surface with outward normal `normal` at `at` looks at the
    // camera: the cosine of the angle, so above 0 when it can be seen.
    float Facing(engine::Vec3 at, engine::Vec3 normal) const;

private:
    const engine::Camera& camera_;
    float screenHeight_;
    engine::Vec3 position_;
    engine::Vec3 forward_;
    engine::Vec3 up_;
};

}  // namespace app
