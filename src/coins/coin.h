#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Animator;
class Collider;
class Path;
class PathFollower;
class Rigidbody;
}  // namespace engine

namespace Spindrel {

class Conveyor;
class ConveyorDestroyArea;

// What the coins of a run have done, for reports; counted over the life of the program.
struct CoinTally {
    int64_t launched = 0;   // thrown out of a pipe or onto a path
    int64_t collected = 0;  // taken by a collecting area
    int64_t timedOut = 0;   // shrunk away after their countdown
    int64_t banked = 0;     // dropped into a piggy bank
};

// One piece of visible loot thrown out of a pipe: it flies, lands on a belt, rides it and
// goes back to its pool when collected, timed out or emptied out of a piggy bank. It pays
// nothing; its kind only shows how much its line earns.
class Coin : public engine::ComponentOf<Coin> {
public:
    static constexpr std::string_view kTag = "Coin";
    static inline CoinTally tally;

    engine::Handle<engine::Rigidbody> rb;
    bool isParentChanged = false;       // handed to the first belt's carrier
    bool isParentChangedTwice = false;  // handed to the second belt's carrier
    int32_t moneyIndex = 0;             // kind; also the pool name
    bool isDisappearing = false;        // template: never starts the timed disappearance
    engine::Handle<ConveyorDestroyArea> destroyArea;
    bool isInGame = false;
    engine::Handle<engine::Collider> myCollider;
    engine::Vec3 myScale = engine::Vec3::One();           // resting world scale
    engine::Handle<engine::PathFollower> splineFollower;  // path coins only
    engine::Handle<engine::Animator> targetPipeAnim;
    float changeParentTime = 2;  // seconds from touching the first belt's trigger to the hand-over

    // Launches a coin just taken from its pool and placed at a spout.
    void AddedGame();
    // Launches a coin onto `splineComputer` from the fraction `startPos`; the pipe whose
    // animator is `pipeAnim` (or the first one met when none) throws it off the path.
    void AddedGameSpline(engine::Path* splineComputer, float startPos, engine::Animator* pipeAnim);
    // One push along x and y of `direction`, each scaled by its own random strength.
    void PushLv2(engine::Vec3 direction);
    // Leaves the path and is thrown out of the pipe of `targetPipeAnim`.
    void Lv2PipeAnimate();
    // Collected: drops away and goes back to its pool 3 s later; `kill` first stops its tweens.
    void StartDisappear(bool kill);
    // Timed out: shrinks away in 1 s, then goes back to its pool.
    void DisappearCoin();
    // Emptied out of a bank: back to its pool at once.
    void DisappearCoinSuddenly();

    const std::string& poolName() const { return poolName_; }
    float disappearAfter() const { return _disappearAfter; }
    bool isCountingDown() const { return _startDisappear; }
    // Pool names: the kind's number, followed by "lv2" for coins that ride a path.
    static std::string PoolName(int32_t moneyIndex, bool isOnPath);

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    static constexpr float kGrowDelay = 0.5f;
    static constexpr float kGrowTime = 0.5f;
    static constexpr float kShrinkTime = 1;
    static constexpr float kCollectedReturnTime = 3;
    static constexpr float kSecondBeltDelay = 1;
    static constexpr float kThrownHandOverTime = 0.2f;
    static constexpr float kPathSpeed = 2;         // world units per second
    static constexpr float kShortCountdown = 1;    // seconds
    static constexpr float kCountdownHeight = 10;  // world height that starts the countdown

    engine::Routine MoneyScale(float targetScale);
    engine::Routine SetParentInTime(engine::Handle<Conveyor> other);
    engine::Routine SetParentInTime(engine::Handle<Conveyor> other, float time);
    engine::Routine AddToPool();

    // The launch steps every way in shares: flags, tweens, body, collider, scale.
    void ResetForLaunch();
    void StartGrowing(float pathlessFactor);
    void HandTo(engine::GameObject* carrier, bool isSecondBelt);
    // The level root's board this coin belongs to, or null outside a level.
    engine::GameObject* BoardRoot() const;
    // Every way back to the pool ends here, once per launch.
    void GiveBack();

    float _disappearTimer = 0;
    float _disappearAfter = 10;
    bool _startDisappear = false;
    bool _isCoinSentFromPipe = false;
    bool _isShrinking = false;  // timed out and on its way back to the pool
    std::string poolName_;
};

}  // namespace Spindrel
