#include <cmath>

#include "board/selection_manager.h"
#include "engine/camera.h"
#include "game/level_helper.h"
#include "host/targets.h"

namespace host {
namespace {

// The board point seen at `screen`: where the camera ray through it meets the plane of the
// in-game slots.
std::optional<engine::Vec3> BoardPointAt(engine::Vec2 screen, engine::World& world) {
    const engine::Camera* camera = engine::Camera::main();
    auto* level = world.FindObjectOfType<Spindrel::LevelHelper>();
    if (!camera || !level || level->gearParents.empty() || !level->gearParents[0]) {
        return std::nullopt;
    }
    const float planeZ = level->gearParents[0]->transform().position().z;
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    if (std::fabs(ray.direction.z) < 1e-6f) return std::nullopt;
    const float along = (planeZ - ray.origin.z) / ray.direction.z;
    if (along <= 0) return std::nullopt;
    return ray.GetPoint(along);
}

}  // namespace

// The selection manager knows how the control mode holds a gear away from the finger; the
// drop point stays as given when there is no board to aim at.
engine::Vec2 AimDrop(engine::World& world, engine::Vec2 drop) {
    auto* selection = world.FindObjectOfType<Spindrel::Managers::SelectionManager>();
    std::optional<engine::Vec3> board = BoardPointAt(drop, world);
    engine::Vec2 finger = drop;
    if (!selection || !board || !selection->PointerToHoldOver(*board, finger)) return drop;
    return finger;
}

}  // namespace host
