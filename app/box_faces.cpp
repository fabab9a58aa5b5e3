#include "app/box_faces.h"

#include <algorithm>

namespace app {
namespace {

using engine::Vec3;

// Outward normal and two edge directions whose cross product is that normal.
struct FaceAxes {
    Vec3 normal, first, second;
};
constexpr FaceAxes kFaces[] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
};

// Light from above, a little left and in front of a camera that looks along +z.
const Vec3 kTowardLight = Vec3{-0.3f, 0.8f, -0.5f}.Normalized();
constexpr float kAmbient = 0.65f;

// A mirrored axis turns its faces inside out; a flattened one keeps them as they are.
float SignOf(float scale) {
    return scale < 0 ? -1.0f : 1.0f;
}

}  // namespace

std::array<BoxFace, 6> BoxFaces(const engine::Transform& transform) {
    Vec3 scale = transform.lossyScale();
    Vec3 signs{SignOf(scale.x), SignOf(scale.y), SignOf(scale.z)};
    std::array<BoxFace, 6> faces;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const FaceAxes& axes = kFaces[i];
        Vec3 middle = axes.normal * 0.5f;
        Vec3 origin = transform.TransformPoint(middle);
        PlaneFrame frame{origin, transform.TransformPoint(middle + axes.first * 0.5f) - origin,
                         transform.TransformPoint(middle + axes.second * 0.5f) - origin};
        faces[i] = {frame, transform.rotation() * engine::Scale(axes.normal, signs)};
    }
    return faces;
}

float FaceShade(Vec3 normal) {
    return kAmbient + (1 - kAmbient) * std::max(0.0f, engine::Dot(normal, kTowardLight));
}

}  // namespace app
