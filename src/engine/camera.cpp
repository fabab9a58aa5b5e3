/*
 * Converts points between world, viewport and screen space, and makes rays from viewport or screen
 * points. Viewport space is the middle step: the screen methods only scale by the pixel size and
 * pass on to the viewport methods, which rest on HalfExtentAt. No result is stored, so a changed
 * transform, lens setting or screen size counts from the next call.
 */
#include "engine/camera.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr float kMinExtent = 1e-6f;

// A screen of zero size would make every conversion divide by zero.
int ScreenSide(int pixels) {
    return std::max(pixels, 1);
}

// Keeps a point on the camera's own plane from dividing by zero; the sign is kept so that
// points behind the camera still come out mirrored, as a projection does.
float NonZero(float v) {
    return std::fabs(v) > kMinExtent ? v : std::copysign(kMinExtent, v);
}

}  // namespace

Camera* Camera::main() {
    World* world = World::Current();
    if (!world) return nullptr;
    for (Camera* camera : world->FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

int Camera::pixelWidth() const {
    return ScreenSide(Screen::width());
}
int Camera::pixelHeight() const {
    return ScreenSide(Screen::height());
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// In perspective the extent grows with depth: 60 degrees at depth 10 gives tan(30°) * 10, about
// 5.77, for the half height. An orthographic view ignores depth. A negative depth gives negative
// extents in perspective, which mirrors points behind the camera.
Vec2 Camera::HalfExtentAt(float depth) const {
    float halfHeight =
        isOrthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad * 0.5f) * depth;
    return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 local = transform().rotation().Inverse() * (world - transform().position());
    // Dividing by the half extent maps the view's edges to 0 and 1. With an orthographic size of
    // 5, a local y of 2.5 becomes 0.5 + 0.5 * 0.5 = 0.75.
    Vec2 half = HalfExtentAt(local.z);
    return {0.5f + 0.5f * local.x / NonZero(half.x), 0.5f + 0.5f * local.y / NonZero(half.y),
            local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Vec2 half = HalfExtentAt(viewport.z);
    // Undoes the mapping of WorldToViewportPoint: 0.75 with a half height of 5 gives (1.5 - 1) * 5
    // = 2.5.
    Vec3 local{(2 * viewport.x - 1) * half.x, (2 * viewport.y - 1) * half.y, viewport.z};
    return transform().position() + transform().rotation() * local;
}

Ray Camera::ViewportPointToRay(Vec3 viewport) const {
    // In perspective the extent at depth 0 is zero, so this is the camera's position and the rays
    // fan out from it. In an orthographic view both points share the same offset, so the rays run
    // parallel to forward.
    Vec3 atCamera = ViewportToWorldPoint({viewport.x, viewport.y, 0});
    Vec3 atOne = ViewportToWorldPoint({viewport.x, viewport.y, 1});
    return {ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane}),
            (atOne - atCamera).Normalized()};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()),
            screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Load(const TemplateReader& values) {
    values.Read("fieldOfView", fieldOfView);
    values.Read("nearClipPlane", nearClipPlane);
    values.Read("farClipPlane", farClipPlane);
    values.Read("isOrthographic", isOrthographic);
    values.Read("orthographicSize", orthographicSize);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::Camera)
