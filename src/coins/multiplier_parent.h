#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/visual/material.h"
#include "platform/ad_result.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Path;
class ParticleEffect;
class TextMesh;
}  // namespace engine

namespace Spindrel {

class GearRotateParent;
class OutsideGear;

// A multiplier line: a row of gear places with a box that shows its multiplier, a pipe above
// it and a lock. While every place of an open line holds a gear, the line is full and its
// gears earn the multiplier. Lines 0 and 1 are open from the start; the others open for a
// rewarded advert, once all their places hold gears, and stay open (saved by the score
// manager). The line is also the coin spawner: its pipe and its income clicker ask it for
// coins whose kind follows the line's summed income.
//
// Template values: "isInSecondLevel", "multiplierValue", "multiplierText", "boxMeshRenderer",
// "fullMaterial", "emptyMaterial", "pipeFullMaterial", "pipeEmptyMaterial", "fullParticle",
// "lockedIcon", "rewardedIcon", "pipe", "pipeSkinnedMeshRenderer", "pipeLastPosition",
// "pipeLastScale", "coins", "coinInstantiatePoint", "coinChangeValues", "isNotLock",
// "gearParents", "splineComputer", "splineComputer2", "lv2Pipe", "lv2Pipe2", "isLv2MidParent",
// "splineStartPos", "isLv2Main" and "level1CoinProbabilities" to "level10CoinProbabilities".
class MultiplierParent : public engine::ComponentOf<MultiplierParent> {
public:
    static constexpr std::size_t kBrackets = 10;
    using ProbabilityRow = std::array<int32_t, kBrackets>;

    bool isInSecondLevel = false;  // places are `gearParents`, not a slice of the level root's
    int32_t index = -1;            // in LevelHelper.multiplierParents; found on the first frame
    float multiplierValue = 1;
    engine::Handle<engine::TextMesh> multiplierText;
    engine::Handle<engine::MeshRenderer> boxMeshRenderer;
    engine::Material fullMaterial;
    engine::Material emptyMaterial;
    engine::Material pipeFullMaterial;
    engine::Material pipeEmptyMaterial;
    bool isFull = false;  // at the last check
    engine::Handle<engine::ParticleEffect> fullParticle;
    engine::Handle<engine::GameObject> lockedIcon;
    engine::Handle<engine::GameObject> rewardedIcon;  // offers the unlock by advert
    engine::Handle<engine::GameObject> pipe;
    engine::Handle<engine::MeshRenderer> pipeSkinnedMeshRenderer;
    engine::Vec3 pipeLastPosition;  // the pipe's working pose, local
    engine::Vec3 pipeLastScale = engine::Vec3::One();
    std::vector<engine::Handle<engine::GameObject>> coins;  // by kind: a launched coin's rotation
    engine::Handle<engine::GameObject> coinInstantiatePoint;
    std::vector<int32_t> coinChangeValues;  // income thresholds of the kinds, ascending from 0
    bool isNotLock = false;                 // open; template: open from the start
    int32_t lineLength = 3;                 // places per line; 4 on the piggy-bank level
    std::vector<engine::Handle<GearRotateParent>> gearParents;
    engine::Handle<engine::Path> splineComputer;  // the paths of a second-level spout
    engine::Handle<engine::Path> splineComputer2;
    engine::Handle<engine::Animator> lv2Pipe;  // the pipes at the ends of those paths
    engine::Handle<engine::Animator> lv2Pipe2;
    bool isLv2MidParent = false;  // the spout feeds both paths, one chosen per coin
    float splineStartPos = 0;     // fraction of the path
    bool isLv2Main = false;       // spawns even while locked
    std::array<ProbabilityRow, kBrackets> coinProbabilities{};  // row r: bracket r, percent
    std::array<std::vector<int32_t>, kBrackets> levelCoinProbabilities;  // template rows
    bool _isRewarded = false;  // open: counts as a multiplier and spawns coins

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Start() override;

    // Re-evaluates the advert offer, the fullness and the multiplier of the line; plays the
    // full effect when the line has just become full and `playParticle` is set.
    void CheckLineIsFull(bool playParticle);

    // Launches one coin of this line on the conveyor or piggy-bank level (the pipe's throw).
    void InstantiateCoin();
    // Launches one coin onto a second-level path (the income clicker's strike).
    void InstantiateCoinLv2();
    // A kind drawn from row `value` of `coinProbabilities`.
    int32_t GetGemFromProbabilityArray(int32_t value) const;

    // The player tapped the advert sign: the line opens at once, whatever the advert does.
    void RewardClick();
    void OnRewardedButtonTapped();
    void OnRewardedComplete(platform::BrindleRewardedAdResult result);
    void RewardedComplete();
    // Opens the line; `isParticle` lets the check that follows play the full effect.
    void Rewarded(bool isParticle);

    // The gear under place `i` of the line, or null for an empty or missing place.
    OutsideGear* GearAt(std::size_t i) const;
    std::size_t PlaceCount() const;

private:
    // The first position of this line in the level root's list, or -1.
    int32_t FindIndex() const;
    engine::GameObject* PlaceAt(std::size_t i) const;
    bool IsEveryPlaceFilled() const;
    // Brings the pipe to its working pose; the lock goes and the multiplier shows after.
    void ShowWorkingPipe();
    void ShowFull();
    void ShowNotFull();
    double SumOfIncomes() const;
    // A coin of pool `pool` at the spout with the rotation of the kind's template.
    engine::GameObject* TakeCoin(int32_t kind, const char* poolSuffix) const;
    engine::Routine CheckAtEndOfFrame();
};

}  // namespace Spindrel
