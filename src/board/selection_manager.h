#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace Spindrel {
class OutsideGear;
}  // namespace Spindrel

namespace Spindrel::Managers {

// Turns the one pointer into board actions: a press picks up a gear or taps a locked area, a
// multiplier reward or an expand area; a held gear follows the finger once it has moved far
// enough, and the release drops it.
//
// Template values: the layer masks "gearLayer", "lockedAreaLayer", "multiplierRewardLayer" and
// "expandArea". With the old control the object's own position sets the depth of the finger's
// world point.
class SelectionManager : public Core::Patterns::Creational::Singleton<SelectionManager> {
public:
    engine::Handle<engine::GameObject> holdingObject;
    uint32_t gearLayer = 0;
    uint32_t lockedAreaLayer = 0;
    uint32_t multiplierRewardLayer = 0;
    uint32_t expandArea = 0;
    engine::Vec3 _lastFrameFingerPosition;  // screen pixels, the press that picked the gear
    engine::Vec3 _moveFactor;               // screen pixels from the press point while held
    bool isSwerving = false;
    int32_t _clickCount = 0;  // presses during the tutorial's tap phase

    void Load(const engine::TemplateReader& values) override;
    void Update() override;

    // Holds `gear` and starts moving it with the finger; the pick routine's last step.
    void Hold(OutsideGear& gear);

    // World offset of a held gear's drop point from the point under the finger: one unit up
    // with the old control, none with the new one.
    engine::Vec3 HeldGearOffset() const;
    // The screen point at which a finger holds a following gear right above `boardPoint`, so
    // that a release there drops it into the slot at that point. False without a camera (or,
    // with the new control, without a drag plane under that point).
    bool PointerToHoldOver(engine::Vec3 boardPoint, engine::Vec2& screen) const;

private:
    void Press();
    void Release();
    void Drag();
    void CountTutorialPress();
    engine::Routine MoveHoldingObject();
    // Puts the held gear where the finger holds it; unchanged when the drag plane is missed.
    void FollowFinger(engine::GameObject& gear) const;

    engine::RoutineHandle _moveRoutine;
};

}  // namespace Spindrel::Managers
