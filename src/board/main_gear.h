#pragma once

#include <cstdint>

#include "board/gear_reach.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/visual/material.h"

namespace engine {
class Animator;
class AudioSource;
class MeshRenderer;
}  // namespace engine

namespace Spindrel {

class PiggyPipe;

// The driven gear of a board. It turns by itself at a speed that grows with the gear-speed
// upgrade and the boosts. Its teeth catch the gears they reach once in every full turn, and
// each catch is one turning step of the caught gear's train, so a train pays once per turn at
// any speed. Every new touch of its teeth on a gear clicks, buzzes and throws from the pipe. A
// locked one stands still until its area opens.
//
// Template values: "isInSecondLevel", "rotateSpeed", "hapticType", "pipeMainAnimator",
// "clickSound", "piggyPipe", "isLevel2Gear", "willNotSpawnCoin", "isLocked", "meshRenderer",
// "unlockedMaterial". Its teeth are solid colliders of child objects, carried by a kinematic
// body on the gear itself so that their contacts reach it.
class MainGear : public engine::ComponentOf<MainGear> {
public:
    bool isInSecondLevel = false;
    float rotateSpeed = 0;   // degrees per second; rewritten by the speed rule
    int32_t hapticType = 0;  // 1 soft, 2 medium, anything else none
    float startSpeed = 0;    // degrees per second before upgrades; 0 while locked
    float currentSpeed = 0;  // degrees per second
    engine::Handle<engine::Animator> pipeMainAnimator;
    engine::Handle<engine::AudioSource> clickSound;
    bool isAutoClicking = false;
    engine::Handle<PiggyPipe> piggyPipe;
    bool isLevel2Gear = false;
    bool willNotSpawnCoin = false;  // contacts stay silent and the driven gears spawn no coins
    int32_t maxSpeed = 0;           // degrees per second
    float gearSpeedLevelMultiplier = 1;
    bool isLocked = false;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    engine::Material unlockedMaterial;
    engine::Handle<MainGear> secondLvlMain;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Starts a locked gear at its upgraded speed, its teeth lined up with the second board's
    // main gear.
    void Unlock();
    // Whether this gear's board is the one being played.
    bool IsActive() const;

private:
    void ApplySpeedRule();
    // Pipe animation, click and haptic of one touch.
    void PlayContactEffects(bool isActive);
    // One turning step of the gear's train.
    void Catch(OutsideGear& gear);

    GearReach _reach;
};

}  // namespace Spindrel
