#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace Spindrel {

// Moves the main camera between the two boards.
class CameraController : public engine::ComponentOf<CameraController> {
public:
    // Places the camera at once: world position and world rotation as Euler degrees.
    void Move(engine::Vec3 targetPos, engine::Vec3 targetRot);
};

}  // namespace Spindrel
