/*
 * Runs one pooled coin from launch to return. A launch clears the state of the last one and then
 * pushes the coin or sets it on a path, where a pipe later throws it off. Contacts hand it from
 * belt to belt, bank it, collect it or start its countdown. Timing out, being collected and
 * vanishing suddenly all end in GiveBack, where isInGame lets only the first of them return the
 * coin.
 */
#include "coins/coin.h"

#include "coins/coin_kinds.h"
#include "coins/conveyor.h"
#include "coins/conveyor_destroy_area.h"
#include "coins/piggy.h"
#include "coins/pipe.h"
#include "config/ab_manager.h"
#include "core/c_pool.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/path/path.h"
#include "engine/path/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/visual/animator.h"
#include "game/level_helper.h"
#include "game/score_manager.h"

namespace Spindrel {
namespace {

constexpr std::string_view kConveyorTag = "Conveyor";
constexpr std::string_view kConveyor2Tag = "Conveyor2";
constexpr std::string_view kGroundTag = "Ground";
constexpr std::string_view kBoostTag = "Boost";
constexpr std::string_view kDestroyAreaTag = "DestroyArea";
constexpr std::string_view kPiggyAreaTag = "PiggyArea";
constexpr std::string_view kPipeLv2Tag = "PipeLv2";

// Without a config the scene counts as an ordinary one.
bool IsPiggyScene() {
    const Managers::ABManager* config = Managers::ABManager::instance.Get();
    return config && config->isPiggyScene;
}

// Random integers over closed ranges, as the pushes are given.
float RandomInt(int lowest, int highest) {
    // Range leaves out its upper bound for integers, hence the + 1: RandomInt(120, 199) can return
    // 199.
    return static_cast<float>(
        engine::Random::Range(lowest, highest + 1, engine::Random::Stream::looks));
}

}  // namespace

// Kind 3 gives "3" for a free coin and "3lv2" for one that follows a path, so the two are pooled
// apart.
std::string Coin::PoolName(int32_t kind, bool isOnPath) {
    return std::to_string(kind) + (isOnPath ? "lv2" : "");
}

void Coin::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<Coin>;
    static constexpr engine::Field<Coin> kFields[] = {
        F::Value<&Coin::rb>("rb"),
        F::Value<&Coin::moneyIndex>("moneyIndex"),
        F::Value<&Coin::isDisappearing>("isDisappearing"),
        F::Value<&Coin::myCollider>("myCollider"),
        F::Value<&Coin::myScale>("myScale"),
        F::Value<&Coin::splineFollower>("splineFollower"),
        F::Value<&Coin::changeParentTime>("changeParentTime"),
    };
    engine::LoadFields(values, *this, kFields);
}

void Coin::Awake() {
    // Worked out once, from the loaded values. A later change of moneyIndex would not change the
    // pool that GiveBack returns the coin to.
    poolName_ = PoolName(moneyIndex, static_cast<bool>(splineFollower));
}

// ---- launches ------------------------------------------------------------------------------

void Coin::ResetForLaunch() {
    isParentChanged = false;
    isParentChangedTwice = false;
    _disappearTimer = 0;
    _startDisappear = false;
    _isShrinking = false;
    ++tally.launched;
    // Has to come before the scale is set below, or a growing or shrinking tween still running
    // would write over it.
    engine::tween::KillTweensOf(gameObject());
    if (engine::Rigidbody* body = rb.Get()) {
        // GiveBack put the body to sleep. Clearing the velocity as well leaves the new launch's
        // push as the only motion.
        body->WakeUp();
        body->velocity = {};
    }
    isInGame = true;
    if (engine::Collider* collider = myCollider.Get()) collider->isTrigger = false;
    engine::GameObject* parent = gameObject().parent();
    // The scale is set while the coin has no parent, so that myScale is taken as a size in the
    // world and not multiplied by the parent's scale.
    gameObject().SetParent(nullptr);
    transform().localScale = myScale;
    gameObject().SetParent(parent);
}

void Coin::StartGrowing(float piggyFactor) {
    if (IsGrowingKind(moneyIndex)) StartCoroutine(MoneyScale(piggyFactor));
}

void Coin::AddedGame() {
    ResetForLaunch();
    const Managers::ScoreManager* score = Managers::ScoreManager::Instance.Get();
    // Level 1 uses the larger factor, and so does a scene without a score manager. MoneyScale
    // reads the factor only in the piggy scene.
    StartGrowing(score && score->currentLevel != 1 ? 1.25f : 1.5f);
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    if (IsPiggyScene()) {
        body->AddForce({0, RandomInt(120, 199), 0});
        _disappearAfter = kShortCountdown;
    } else {
        body->AddForce({RandomInt(-120, -71), 0, -200});
    }
}

void Coin::AddedGameSpline(engine::Path* splineComputer, float startPos,
                           engine::Animator* pipeAnim) {
    // ResetForLaunch does not clear this flag. Left set from the last launch, it would make the
    // coin pass the pipe without being thrown.
    _isCoinSentFromPipe = false;
    targetPipeAnim = pipeAnim;
    ResetForLaunch();
    // These two undo what ResetForLaunch and normal flight set up, so they have to follow it.
    // Without gravity Update returns early, so no countdown runs on the path.
    if (engine::Rigidbody* body = rb.Get()) body->useGravity = false;
    if (engine::Collider* collider = myCollider.Get()) collider->isTrigger = true;
    _disappearAfter = kShortCountdown;
    engine::PathFollower* follower = splineFollower.Get();
    if (!follower) return;
    follower->spline = splineComputer;
    follower->SetPercent(startPos);
    follower->startPosition = startPos;
    follower->follow = true;
    follower->followSpeed = kPathSpeed;
}

void Coin::PushLv2(engine::Vec3 direction) {
    // Turns the path coin back into a solid, falling one before it is pushed.
    if (engine::Collider* collider = myCollider.Get()) collider->isTrigger = false;
    if (engine::Rigidbody* body = rb.Get()) {
        body->useGravity = true;
        // Two separate draws, so the angle varies as well as the strength. A direction of (-1,
        // 0.5) gives x from -299 to -270 and y from 135 to 149.5.
        const float a = RandomInt(270, 299);
        const float b = RandomInt(270, 299);
        body->AddForce({direction.x * a, direction.y * b, 0});
    }
    StartGrowing(1.25f);
}

void Coin::Lv2PipeAnimate() {
    // Set first, so that touching another pipe volume does not throw the coin a second time.
    _isCoinSentFromPipe = true;
    // The follower has to let go before the push, or it would go on placing the coin along the
    // path.
    if (engine::PathFollower* follower = splineFollower.Get()) follower->follow = false;
    const engine::Animator* pipeAnim = targetPipeAnim.Get();
    const Pipe* pipe = pipeAnim ? pipeAnim->GetComponent<Pipe>() : nullptr;
    // Without a pipe the direction is zero: the coin just drops, but it still grows.
    PushLv2(pipe ? pipe->forceDirection : engine::Vec3{});
}

engine::Routine Coin::MoneyScale(float targetScale) {
    co_await engine::WaitForSeconds{kGrowDelay};
    // Outside the piggy scene the passed factor is ignored. The factor applies to myScale, not the
    // current size, so growth does not pile up: 0.4 becomes 0.8, or 0.5 in the piggy scene with
    // 1.25.
    const float factor = IsPiggyScene() ? targetScale : 2;
    engine::tween::Scale(gameObject(), myScale * factor, kGrowTime);
}

// ---- contacts ------------------------------------------------------------------------------

void Coin::HandTo(engine::GameObject* carrier, bool isSecondBelt) {
    (isSecondBelt ? isParentChangedTwice : isParentChanged) = true;
    // The flag above is set even without a carrier, so a belt that has none is not tried again at
    // each touch.
    if (carrier) gameObject().SetParent(carrier);
}

// Outside a game scene there is no level, and asking for one would make a level manager.
engine::GameObject* Coin::BoardRoot() const {
    if (!Managers::ScoreManager::Instance.Get()) return nullptr;
    const LevelHelper* level = Managers::ScoreManager::LevelRoot();
    if (!level) return nullptr;
    return (splineFollower ? level->level2 : level->level1).Get();
}

void Coin::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    Conveyor* belt = other->GetComponentInParent<Conveyor>();
    // The order of belts is one way: a coin may go from the first to the second, but after the
    // second this branch no longer takes it back.
    if (other->CompareTag(kConveyorTag) && !isParentChanged && !isParentChangedTwice) {
        HandTo(belt ? belt->movingObject.Get() : nullptr, false);
    } else if (other->CompareTag(kConveyor2Tag) && !isParentChangedTwice) {
        HandTo(belt ? belt->movingObject2.Get() : nullptr, true);
    } else if (other->CompareTag(kGroundTag)) {
        // Takes the coin off a belt's moving object, so that it does not keep riding along while
        // it lies on the ground.
        if (engine::GameObject* board = BoardRoot()) gameObject().SetParent(board);
        // While isDisappearing is set, neither this nor Update starts the countdown.
        if (!isDisappearing && !_isShrinking) _startDisappear = true;
    }
}

void Coin::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& area = other.gameObject();
    if (area.CompareTag(kBoostTag)) {
        if (engine::Rigidbody* body = rb.Get()) body->AddForce({0, RandomInt(400, 549), 0});
    } else if (area.CompareTag(kConveyorTag) && !isParentChanged) {
        // The flag is set only when the wait is over, so several of these routines can be pending
        // at once; the first to finish wins.
        StartCoroutine(SetParentInTime(area.GetComponentInParent<Conveyor>()));
    } else if (area.CompareTag(kConveyor2Tag) && !isParentChangedTwice) {
        StartCoroutine(SetParentInTime(area.GetComponentInParent<Conveyor>(), kSecondBeltDelay));
    } else if (area.CompareTag(kDestroyAreaTag)) {
        const ConveyorDestroyArea* collector = area.GetComponent<ConveyorDestroyArea>();
        // A closed cover lets the coin pass. The false leaves a growing tween running while the
        // coin is collected.
        if (collector && collector->isCoverOpened) StartDisappear(false);
    } else if (area.CompareTag(kPiggyAreaTag)) {
        if (gameObject().parent() == &area) return;  // already in this bank, not a further coin
        ++tally.banked;
        gameObject().SetParent(&area);
        // The bank is found through the new parent, so the coin has to be attached before this
        // call.
        if (Piggy* bank = gameObject().GetComponentInParent<Piggy>()) bank->CheckCount();
    } else if (area.CompareTag(kPipeLv2Tag) && !_isCoinSentFromPipe) {
        // The animator given at launch has priority; the touched pipe only fills in for a missing
        // one.
        if (!targetPipeAnim) targetPipeAnim = area.GetComponent<engine::Animator>();
        Lv2PipeAnimate();
        // From now on the hand-over to the first belt waits this long instead of the loaded time.
        changeParentTime = kThrownHandOverTime;
    }
}

// The routine ends with the coin's life in the game (its object is deactivated in the pool),
// so a pending hand-over never reaches a later launch.
engine::Routine Coin::SetParentInTime(engine::Handle<Conveyor> other) {
    co_await engine::WaitForSeconds{changeParentTime};
    // A collision or another pending routine may have handed the coin over during the wait. The
    // belt is looked up only now because it may be gone too.
    if (isParentChanged) co_return;
    const Conveyor* belt = other.Get();
    HandTo(belt ? belt->movingObject.Get() : nullptr, false);
}

engine::Routine Coin::SetParentInTime(engine::Handle<Conveyor> other, float time) {
    co_await engine::WaitForSeconds{time};
    if (isParentChangedTwice) co_return;
    const Conveyor* belt = other.Get();
    HandTo(belt ? belt->movingObject2.Get() : nullptr, true);
}

// ---- the ways out --------------------------------------------------------------------------

void Coin::Update() {
    const engine::Rigidbody* body = rb.Get();
    // Gravity is off while the coin follows its path, so it cannot time out there.
    if (!body || !body->useGravity) return;
    if (_startDisappear) {
        _disappearTimer += engine::Time::deltaTime();
        if (_disappearTimer >= _disappearAfter) DisappearCoin();
    } else if (!IsPiggyScene() && transform().position().y > kCountdownHeight && !isDisappearing &&
               !_isShrinking) {
        // The timer starts with the next Update, and falling back below the height does not stop
        // it.
        _startDisappear = true;
    }
}

// A shrinking coin that touches the ground again does not start over: it would otherwise never
// finish while it keeps bumping the ground.
void Coin::DisappearCoin() {
    ++tally.timedOut;
    _startDisappear = false;
    _isShrinking = true;
    // A growing tween still at work would fight the shrinking one over the scale, so it goes
    // first.
    engine::tween::KillTweensOf(gameObject());
    engine::tween::Scale(gameObject(), engine::Vec3::Zero(), kShrinkTime).OnComplete([this] {
        GiveBack();
    });
}

void Coin::DisappearCoinSuddenly() {
    engine::tween::KillTweensOf(gameObject());
    // Moves the coin off its belt or other carrier before it is given back.
    if (engine::GameObject* board = BoardRoot()) gameObject().SetParent(board);
    GiveBack();
    _startDisappear = false;
}

void Coin::StartDisappear(bool kill) {
    engine::Collider* collider = myCollider.Get();
    // A trigger collider means the coin is on its path or already being collected. The check
    // therefore keeps one coin from being counted twice, and it needs the flag set further down.
    if (collider && collider->isTrigger) return;
    if (kill) engine::tween::KillTweensOf(gameObject());
    if (engine::Rigidbody* body = rb.Get()) {
        body->useGravity = true;
        body->Sleep();
    }
    if (collider) collider->isTrigger = true;
    ++tally.collected;
    StartCoroutine(AddToPool());
}

engine::Routine Coin::AddToPool() {
    co_await engine::WaitForSeconds{kCollectedReturnTime};
    // Another way out may have returned the coin during the wait, and then its collider must be
    // left alone.
    if (!isInGame) co_return;
    if (engine::Collider* collider = myCollider.Get()) collider->isTrigger = false;
    GiveBack();
}

// A coin leaves its collecting area's list whichever way it goes, so that a later launch of
// the same pooled coin is not collected in mid-air by an entry left from this one.
void Coin::GiveBack() {
    if (!isInGame) return;
    // Cleared before the steps below, so that a second way out cannot release the same coin to the
    // pool again.
    isInGame = false;
    engine::tween::KillTweensOf(gameObject());
    if (engine::Rigidbody* body = rb.Get()) body->Sleep();
    if (ConveyorDestroyArea* collector = destroyArea.Get()) {
        // The coin may be listed more than once, so entries are removed until RemoveCoin finds
        // none.
        while (collector->RemoveCoin(gameObject())) {
        }
    }
    destroyArea = nullptr;
    // Comes last, because a released coin is the pool's to hand out again and must not be changed
    // here afterwards.
    if (Core::cPool* pool = Core::cPool::instance.Get())
        pool->ReleaseObject(poolName_, gameObject());
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::Coin)
