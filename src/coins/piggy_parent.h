#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
}

namespace Spindrel {

// A pair of piggy banks and their three stops: a full bank drives from the stand to the go
// point and is emptied there, while its twin is put at the start point and drives to the stand.
class PiggyParent : public engine::ComponentOf<PiggyParent> {
public:
    static constexpr float kDriveTime = 0.7f;  // seconds

    engine::Handle<engine::GameObject> piggy1;
    engine::Handle<engine::GameObject> piggy2;
    engine::Handle<engine::GameObject> piggyStartPosition;
    engine::Handle<engine::GameObject> piggyStandPosition;
    engine::Handle<engine::GameObject> piggyGoPosition;
    bool isMoving = false;  // a change of banks is under way

    // Drives `piggy`, full, away and the other bank in. A change asked for again during one
    // starts both drives afresh from where the banks are.
    void MovePiggy(engine::GameObject& piggy);

    void Load(const engine::TemplateReader& values) override;
};

}  // namespace Spindrel
