#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/visual/animation_event_receiver.h"

namespace engine {
class GameObject;
}

namespace Spindrel {

// The pipe of the piggy-bank level that throws a set list of coins, one per throw event of
// its animation.
class PiggyPipe : public engine::ComponentOf<PiggyPipe>, public engine::AnimationEventReceiver {
public:
    std::vector<int32_t> coins;  // kinds still to throw, in order; the scene fills it
    engine::Handle<engine::GameObject> coinInstantiatePoint;
    std::vector<engine::Handle<engine::GameObject>> coinsGO;  // by kind: a thrown coin's rotation

    // The throw event: launches the first kind of the list and takes it off.
    void InstantiateCoin();

    void Load(const engine::TemplateReader& values) override;
    void OnAnimationEvent(std::string_view function) override;
};

}  // namespace Spindrel
