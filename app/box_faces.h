#pragma once

#include <array>

#include "app/plane_shapes.h"
#include "engine/transform.h"

namespace app {

// One side of the unit cube on an object: its frame puts the corners at (±1, ±1), counter-
// clockwise seen from outside; `normal` points outwards in the world.
struct BoxFace {
    PlaneFrame frame;
    engine::Vec3 normal;
};

std::array<BoxFace, 6> BoxFaces(const engine::Transform& transform);

// How bright a face with this world normal looks under the scene's fixed light.
float FaceShade(engine::Vec3 normal);

}  // namespace app
