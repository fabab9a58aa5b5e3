#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A view into the world along its transform's +z, right +x, up +y. Screen points are pixels
// from the bottom left of the current world's screen; viewport points run 0..1 over it. The z
// of a screen or viewport point is the distance in front of the camera along its forward.
// The camera's scale is not part of the view.
class Camera : public ComponentOf<Camera> {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool isOrthographic = false;
    float orthographicSize = 5;  // half the view's height in world units

    // The first enabled camera tagged "MainCamera" on an active object, or null.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;  // width over height

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    // Starts on the near clip plane.
    Ray ViewportPointToRay(Vec3 viewport) const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Starts on the near clip plane; the screen point's z is not used.
    Ray ScreenPointToRay(Vec3 screen) const;

    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    void Load(const TemplateReader& values) override;

private:
    // Half the width and height of the view at a distance in front of the camera.
    Vec2 HalfExtentAt(float depth) const;
};

}  // namespace engine
