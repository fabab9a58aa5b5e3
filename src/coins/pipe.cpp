/*
 * Turns the throw events of a pipe's animation into coins and speeds that animation up while the
 * screen is pressed. A first-level pipe passes the event to the multiplier line above it, which
 * picks and launches the coin; a second-level pipe pushes out the coins parented to it. Start must
 * read the animator's speed before Update uses it as the base.
 */
#include "coins/pipe.h"

#include <cstddef>
#include <string_view>

#include "coins/coin.h"
#include "coins/multiplier_parent.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/visual/animator.h"
#include "engine/world.h"
#include "game/level_manager.h"

namespace Spindrel {
namespace {

// Has to match the event name in the animation exactly; events with other names are ignored.
constexpr std::string_view kThrowEvent = "InstantiateCoin";

}  // namespace

void Pipe::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<Pipe>;
    static constexpr engine::Field<Pipe> kFields[] = {
        F::Value<&Pipe::isSecondLvl>("isSecondLvl"),
        F::Value<&Pipe::instantiatePoint>("instantiatePoint"),
        F::Value<&Pipe::forceDirection>("forceDirection"),
    };
    engine::LoadFields(values, *this, kFields);
}

void Pipe::Awake() {
    anim = GetComponent<engine::Animator>();
}

// Found, not made: a pipe outside a game scene has no tap boost.
void Pipe::Start() {
    if (const engine::World* world = engine::World::Current()) {
        levelManager_ = world->FindObjectOfType<Managers::LevelManager>();
    }
    if (const engine::Animator* animator = anim.Get()) startSpeed = animator->speed;
    // The search starts at the parent. If it finds no line, a first-level pipe's throw events do
    // nothing.
    if (const engine::GameObject* parent = gameObject().parent()) {
        multiplierParent = parent->GetComponentInParent<MultiplierParent>();
    }
}

void Pipe::Update() {
    engine::Animator* animator = anim.Get();
    if (!animator) return;
    const Managers::LevelManager* levelManager = levelManager_.Get();
    const bool isBoosted = levelManager && levelManager->isPressedScreen;
    // Worked out from the starting speed and not the current one, so a long press does not
    // multiply the boost frame after frame.
    const float wanted = isBoosted ? startSpeed * kBoostFactor : startSpeed;
    if (animator->speed != wanted) animator->speed = wanted;
}

void Pipe::OnAnimationEvent(std::string_view function) {
    if (function == kThrowEvent) InstantiateCoin();
}

void Pipe::InstantiateCoin() {
    if (!isSecondLvl) {
        if (MultiplierParent* line = multiplierParent.Get()) line->InstantiateCoin();
        return;
    }
    ThrowHeldCoins();
}

// The held coins must not push each other apart on the way out.
void Pipe::ThrowHeldCoins() {
    engine::GameObject& self = gameObject();
    const std::size_t count = self.childCount();
    if (count == 0) return;
    for (std::size_t i = 0; i < count; ++i) {
        // Starting at i + 1 visits each pair once, so four coins give six pairs. This needs the
        // coins still parented here, hence the separate pass before the throw.
        for (std::size_t j = i + 1; j < count; ++j) {
            auto* a = self.GetChild(i)->GetComponent<engine::Collider>();
            auto* b = self.GetChild(j)->GetComponent<engine::Collider>();
            if (a && b) engine::Physics::IgnoreCollision(*a, *b);
        }
    }
    // Without a point the coins are pushed from where they are held.
    const engine::GameObject* point = instantiatePoint.Get();
    while (self.childCount() > 0) {
        engine::GameObject* held = self.GetChild(0);
        if (point) held->transform().SetPosition(point->transform().position());
        if (Coin* coin = held->GetComponent<Coin>()) coin->PushLv2(forceDirection);
        // Detaching is what ends the loop, so it also happens to a child that is no coin.
        held->SetParent(nullptr);
    }
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::Pipe)
