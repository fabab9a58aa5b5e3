/*
 * Sets the camera object's world position and rotation in one call, turning the Euler angles into
 * a quaternion.
 */
#include "game/camera_controller.h"

#include "engine/assets/component_registry.h"
#include "engine/transform.h"

namespace Spindrel {

void CameraController::Move(engine::Vec3 targetPos, engine::Vec3 targetRot) {
    transform().SetPositionAndRotation(targetPos, engine::Quat::Euler(targetRot));
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::CameraController)
