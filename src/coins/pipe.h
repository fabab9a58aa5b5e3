#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/visual/animation_event_receiver.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Spindrel {

class MultiplierParent;
namespace Managers {
class LevelManager;
}

// A spout of a multiplier line: its animation's throw event launches a coin of the line, or,
// for a second-level pipe, throws out the coins it holds. It plays faster under the tap boost.
class Pipe : public engine::ComponentOf<Pipe>, public engine::AnimationEventReceiver {
public:
    static constexpr float kBoostFactor = 1.5f;

    bool isSecondLvl = false;
    engine::Handle<MultiplierParent> multiplierParent;  // found on the first frame
    engine::Handle<engine::GameObject> instantiatePoint;
    engine::Vec3 forceDirection;
    engine::Handle<engine::Animator> anim;  // its own; found on creation
    float startSpeed = 1;

    // The throw event.
    void InstantiateCoin();

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnAnimationEvent(std::string_view function) override;

private:
    void ThrowHeldCoins();

    engine::Handle<Managers::LevelManager> levelManager_;
};

}  // namespace Spindrel
