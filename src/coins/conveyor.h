#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace Spindrel {

class PiggyParent;

// A belt: moves invisible carriers, to which the coins on it are attached, along their own
// right axis every frame, and scrolls the belt's surface. A second stretch stands still while
// its piggy banks change.
class Conveyor : public engine::ComponentOf<Conveyor> {
public:
    // A carrier this far from where it started is moved back there with its riders, which keep
    // their places in the world, so that positions stay precise over a long session.
    static constexpr float kRebaseDistance = 64;

    float moveSpeed = 0;         // carrier speed: 10 × this many world units per second
    float virtualMoveSpeed = 0;  // surface scroll, texture units per second
    float offset = 1;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    engine::Handle<engine::GameObject> movingObject;
    engine::Handle<engine::GameObject> movingObject2;
    engine::Handle<PiggyParent> piggyParent;

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Update() override;

private:
    void Scroll();
    void Carry(engine::GameObject& carrier, engine::Vec3 home);

    engine::Vec3 home_;   // first carrier's local start
    engine::Vec3 home2_;  // second carrier's local start
};

}  // namespace Spindrel
