/*
 * Maps world points to draw-list pixels and measures how surfaces are turned to the camera. The
 * constructor copies the camera's position and axes, but projection and clip planes are read
 * through the reference later, so the camera must outlive the view and a moved camera needs a new
 * one.
 */
#include "app/scene_view.h"

#include <cmath>

#include "engine/game_object.h"

namespace app {
namespace {
constexpr float kFacingCosine = 0.9995f;  // within about 1.8 degrees of square
constexpr float kEqualAxes = 0.01f;       // a circle stretched by less than 1 % is still round
}  // namespace

SceneView::SceneView(const engine::Camera& camera, ScreenSize screen)
    : camera_(camera),
      screenHeight_(static_cast<float>(screen.height)),
      position_(camera.transform().position()),
      forward_(camera.transform().forward()),
      up_(camera.transform().up()) {}

Projected SceneView::Project(engine::Vec3 world) const {
    // The camera counts y upward and draw lists count it downward: on a screen 600 high, 450
    // becomes 150.
    engine::Vec3 screen = camera_.WorldToScreenPoint(world);
    return {{screen.x, screenHeight_ - screen.y}, screen.z};
}

bool SceneView::IsInView(float depth) const {
    return depth >= camera_.nearClipPlane && depth <= camera_.farClipPlane;
}

float SceneView::PixelsPerUnit(engine::Vec3 world) const {
    engine::Vec2 a = Project(world).point;
    // A step along the camera's up axis stays at the same depth, so perspective does not
    // foreshorten it.
    engine::Vec2 b = Project(world + up_).point;
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool SceneView::IsFacing(engine::Vec3 u, engine::Vec3 v) const {
    float lu = u.Length(), lv = v.Length();
    // Lengths 1 and 1.005 pass, 1 and 1.02 do not. The zero test also keeps a degenerate frame
    // away from the cross product.
    if (lu <= 0 || lv <= 0 || std::fabs(lu - lv) > kEqualAxes * std::fmax(lu, lv)) return false;
    if (std::fabs(engine::Dot(u, v)) > (1 - kFacingCosine) * lu * lv) return false;
    engine::Vec3 normal = engine::Cross(u, v).Normalized();
    // The absolute value accepts a shape seen from behind as well, where circles are just as
    // round.
    return std::fabs(engine::Dot(normal, forward_)) >= kFacingCosine;
}

float SceneView::Facing(engine::Vec3 at, engine::Vec3 normal) const {
    // Orthographic sight lines are parallel, so the direction to the camera does not depend on
    // `at`.
    engine::Vec3 toCamera = camera_.isOrthographic ? -forward_ : position_ - at;
    return engine::Dot(normal.Normalized(), toCamera.Normalized());
}

}  // namespace app
