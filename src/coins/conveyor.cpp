/*
 * Moves a belt's carriers each frame and scrolls its surface to match. Awake records where each
 * carrier starts; Update passes that start to Carry, which steps the carrier and brings it back
 * once it has gone too far.
 */
#include "coins/conveyor.h"

#include <cmath>
#include <cstddef>

#include "coins/piggy_parent.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/visual/mesh_renderer.h"

namespace Spindrel {

void Conveyor::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<Conveyor>;
    static constexpr engine::Field<Conveyor> kFields[] = {
        F::Value<&Conveyor::moveSpeed>("moveSpeed"),
        F::Value<&Conveyor::virtualMoveSpeed>("virtualMoveSpeed"),
        F::Value<&Conveyor::offset>("offset"),
        F::Value<&Conveyor::meshRenderer>("meshRenderer"),
        F::Value<&Conveyor::movingObject>("movingObject"),
        F::Value<&Conveyor::movingObject2>("movingObject2"),
        F::Value<&Conveyor::piggyParent>("piggyParent"),
    };
    engine::LoadFields(values, *this, kFields);
}

void Conveyor::Awake() {
    // Taken before the first Update moves the carrier, since every later return goes to this local
    // position.
    if (const engine::GameObject* carrier = movingObject.Get()) {
        home_ = carrier->transform().localPosition;
    }
    if (const engine::GameObject* carrier = movingObject2.Get()) {
        home2_ = carrier->transform().localPosition;
    }
}

void Conveyor::Update() {
    if (engine::GameObject* carrier = movingObject.Get()) {
        Scroll();
        Carry(*carrier, home_);
    }
    engine::GameObject* second = movingObject2.Get();
    const PiggyParent* banks = piggyParent.Get();
    // Without a bank parent the second stretch runs all the time.
    if (second && !(banks && banks->isMoving)) {
        Carry(*second, home2_);
        Scroll();
    }
}

// The surface repeats every texture unit, so whole units are dropped before they cost precision.
void Conveyor::Scroll() {
    offset += engine::Time::deltaTime() * virtualMoveSpeed;
    // Brings the value into 1 to 2: 2.25 has floor 2, loses 1 and becomes 1.25.
    if (offset >= 2) offset -= std::floor(offset) - 1;
    if (engine::MeshRenderer* surface = meshRenderer.Get()) {
        surface->SetTextureOffset(engine::MeshRenderer::kBaseMap, {1, offset});
    }
}

void Conveyor::Carry(engine::GameObject& carrier, engine::Vec3 home) {
    engine::Transform& t = carrier.transform();
    // Capped at 1, reached at a frame of 0.1 s, so a longer frame moves the carrier no further
    // than moveSpeed units and riders don't leap.
    const float step = engine::Clamp(engine::Time::deltaTime() * 10, 0, 1);
    t.SetPosition(t.position() + t.right() * (moveSpeed * step));
    if ((t.localPosition - home).SqrLength() < kRebaseDistance * kRebaseDistance) return;
    // Must be read before the reset, as the difference is the jump the riders have to undo.
    const engine::Vec3 before = t.position();
    t.localPosition = home;
    const engine::Vec3 back = t.position() - before;
    for (std::size_t i = 0; i < carrier.childCount(); ++i) {
        engine::Transform& rider = carrier.GetChild(i)->transform();
        // Riders are children and jumped along with the carrier; taking the same jump off puts
        // them where they were in the world.
        rider.SetPosition(rider.position() - back);
    }
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::Conveyor)
