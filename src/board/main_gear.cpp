/*
 * Turns a board's driven gear and steps the trains it catches. Update settles currentSpeed from
 * the upgrade, the tap boost and the auto clicker, and FixedUpdate turns the gear by it. Catches
 * come either from that turn or from a tooth entering a gear's trigger volume, and both go through
 * Catch. Solid collisions are a separate path that only plays effects and refreshes the income
 * text, so they never step a train.
 */
#include "board/main_gear.h"

#include <algorithm>
#include <string_view>

#include "board/gear_train.h"
#include "board/outside_gear.h"
#include "coins/piggy_pipe.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/visual/animator.h"
#include "engine/visual/audio_source.h"
#include "engine/visual/mesh_renderer.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "services/remote_config.h"
#include "ui/haptic_manager.h"
#include "ui/ui_manager.h"

namespace Spindrel {
namespace {

using Managers::HapticManager;
using Managers::LevelManager;
using Managers::ScoreManager;
using Managers::UIManager;

constexpr std::string_view kGearTag = "OutsideGear";
constexpr std::string_view kCoinParameter = "isCoin";
constexpr std::string_view kCoinState = "Coin";
constexpr float kCoinStateStart = 0.3f;  // normalised time the pipe's throw replays from
constexpr float kAutoClickBoost = 1.4f;  // the auto clicker on top of the tap boost

// Speed cap and weight of the gear-speed upgrade, by board.
struct BoardSpeed {
    int32_t maxSpeed;
    float gearSpeedLevelMultiplier;
};
constexpr BoardSpeed kFirstBoard{700, 1};
constexpr BoardSpeed kSecondBoard{350, 0.3805f};

// What the speed rule reads of the level manager; a scene without one counts as unboosted.
struct TapBoost {
    bool isOn = false;
    float factor = 1;
};

// The factor is returned even when the screen is not pressed, because the auto clicker uses it
// then too.
TapBoost CurrentTapBoost() {
    const LevelManager* levelManager = LevelManager::Instance();
    if (!levelManager) return {};
    return {levelManager->isPressedScreen, levelManager->speedMultiplier};
}

OutsideGear* GearOf(const engine::GameObject* object) {
    return object && object->CompareTag(kGearTag) ? object->GetComponent<OutsideGear>() : nullptr;
}

// hapticType is a plain number that remote config can replace, so it is tested here before
// PlayContactEffects casts it to the enum.
bool IsHapticType(int32_t type) {
    return type == static_cast<int32_t>(HapticManager::HapticType::soft) ||
           type == static_cast<int32_t>(HapticManager::HapticType::medium);
}

}  // namespace

void MainGear::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<MainGear>;
    static constexpr engine::Field<MainGear> kFields[] = {
        F::Value<&MainGear::isInSecondLevel>("isInSecondLevel"),
        F::Value<&MainGear::rotateSpeed>("rotateSpeed"),
        F::Value<&MainGear::hapticType>("hapticType"),
        F::Value<&MainGear::pipeMainAnimator>("pipeMainAnimator"),
        F::Value<&MainGear::clickSound>("clickSound"),
        F::Value<&MainGear::piggyPipe>("piggyPipe"),
        F::Value<&MainGear::isLevel2Gear>("isLevel2Gear"),
        F::Value<&MainGear::willNotSpawnCoin>("willNotSpawnCoin"),
        F::Value<&MainGear::isLocked>("isLocked"),
        F::Value<&MainGear::meshRenderer>("meshRenderer"),
        F::With<&MainGear::unlockedMaterial, engine::ReadMaterial>("unlockedMaterial"),
    };
    engine::LoadFields(values, *this, kFields);
}

void MainGear::Start() {
    const BoardSpeed& board = isInSecondLevel ? kSecondBoard : kFirstBoard;
    gearSpeedLevelMultiplier = board.gearSpeedLevelMultiplier;
    maxSpeed = board.maxSpeed;
    // A locked gear stands at 0 but keeps its template rotateSpeed, from which Unlock later
    // restores startSpeed.
    startSpeed = isLocked ? 0 : rotateSpeed;
    currentSpeed = startSpeed;
    hapticType = RemoteConfig::GetInstance().GetInt("hapticType", hapticType);
    const LevelHelper* level = ScoreManager::LevelRoot();
    // Entry 1 is the second main gear. With fewer than two the handle stays empty and Unlock
    // leaves the rotation alone.
    if (level && level->mainGears.size() > 1) secondLvlMain = level->mainGears[1];
}

bool MainGear::IsActive() const {
    const ScoreManager* score = ScoreManager::Instance.Get();
    const int32_t board = isInSecondLevel ? 2 : 1;
    // Without a score manager no board counts as active, so there is no boost, click or pipe
    // throw.
    return score && score->currentLevel == board;
}

void MainGear::Update() {
    // The rule would give a locked gear a speed during a tap, since rotateSpeed is not 0 while it
    // is locked.
    if (!isLocked) ApplySpeedRule();
}

// The boost and the auto clicker speed up only the board being played; an upgraded speed above
// the cap settles at the cap within two frames and then stays there.
void MainGear::ApplySpeedRule() {
    const TapBoost boost = CurrentTapBoost();
    const bool isActive = IsActive();
    const float cap = static_cast<float>(maxSpeed);
    if (boost.isOn) {
        if (!isActive) {
            currentSpeed = rotateSpeed;
        } else if (isAutoClicking) {
            // With rotateSpeed 150 and factor 2 this gives 150 * 2 * 1.4 = 420, under the first
            // board's cap of 700 but cut to 350 on the second.
            currentSpeed = std::min(rotateSpeed * boost.factor * kAutoClickBoost, cap);
        } else if (currentSpeed == rotateSpeed) {
            currentSpeed = std::min(rotateSpeed * boost.factor, cap);
        }
        return;
    }
    float candidate = cap;
    // Once rotateSpeed equals the cap, the upgrade is no longer read and the cap itself is the
    // candidate.
    if (rotateSpeed != cap) {
        const ScoreManager* score = ScoreManager::Instance.Get();
        const float upgrade = score ? score->gearSpeedIncreasePerLevel *
                                          static_cast<float>(score->gearSpeedLevel) *
                                          gearSpeedLevelMultiplier / 100.0f
                                    : 0.0f;
        // Always worked out from startSpeed, so repeating it each frame does not compound. With
        // startSpeed 100, 10 per level and level 5, the first board gets 100 + 100 * 0.5 = 150,
        // the second 100 + 100 * 0.19025 = 119.025.
        const float upgraded = startSpeed + startSpeed * upgrade;
        // Also true on the first frame after a press, which drops the boosted speed. Take an
        // upgraded speed of 800 under a cap of 700: the first frame stores 800 in rotateSpeed and
        // the last line cuts currentSpeed to 700; the second sees 700 against 800 and, as
        // rotateSpeed is no longer below the cap, stores 700.
        if (currentSpeed != upgraded) {
            currentSpeed = upgraded;
            rotateSpeed = rotateSpeed < cap ? upgraded : cap;
        }
        candidate = upgraded;
    }
    // Auto clicking without a press uses the factor alone: rotateSpeed 150 and factor 2 give 300,
    // again limited by the cap below.
    if (isAutoClicking && isActive) candidate = boost.factor * rotateSpeed;
    currentSpeed = std::min(candidate, cap);
}

void MainGear::FixedUpdate() {
    // The same angle turns the transform and advances the reach, which keeps the catches in step
    // with the visible teeth. At 300 degrees per second a step of 0.02 seconds is 6 degrees.
    const float degrees = currentSpeed * engine::Time::fixedDeltaTime();
    transform().Rotate({0, degrees, 0});
    for (const engine::Handle<OutsideGear>& caught : _reach.Turn(degrees)) {
        if (OutsideGear* gear = caught.Get()) Catch(*gear);
    }
}

// A catch that finds the train still turning from the last one ends that turn first, so that
// no catch goes unpaid.
void MainGear::Catch(OutsideGear& gear) {
    FinishTurn(gear);
    StartRotate(gear, false, willNotSpawnCoin, *this);
}

void MainGear::OnCollisionEnter(const engine::Collision& collision) {
    if (!GearOf(collision.gameObject)) return;
    PlayContactEffects(IsActive());
    if (UIManager* ui = UIManager::Instance.Get()) ui->AssignIncomeTextValue();
}

// A tooth in a gear's trigger volume reaches it.
void MainGear::OnTriggerEnter(engine::Collider& other) {
    OutsideGear* gear = GearOf(&other.gameObject());
    // Only an entry that the reach accepts is a catch; otherwise the touch steps no train here.
    if (gear && _reach.Enter(*gear)) Catch(*gear);
}

void MainGear::OnTriggerExit(engine::Collider& other) {
    if (OutsideGear* gear = GearOf(&other.gameObject())) _reach.Exit(*gear);
}

// Each effect has its own conditions. The click needs audio on, coins allowed and the active
// board; the pipe's throw needs only the active board; the haptic needs coins allowed and a known
// type.
void MainGear::PlayContactEffects(bool isActive) {
    engine::Animator* pipe = pipeMainAnimator.Get();
    if (pipe && !pipe->enabled()) pipe->SetEnabled(true);
    const LevelManager* levelManager = LevelManager::Instance();
    const bool isAudio = levelManager && levelManager->isAudio;
    if (isAudio && !willNotSpawnCoin && isActive && clickSound) clickSound->Play();
    if (pipe && isActive) {
        if (!pipe->GetBool(kCoinParameter)) pipe->SetBool(kCoinParameter, true);
        pipe->Play(kCoinState, 0, kCoinStateStart);
    }
    if (!willNotSpawnCoin && IsHapticType(hapticType)) {
        HapticManager::PlayHaptic(static_cast<HapticManager::HapticType>(hapticType));
    }
}

void MainGear::Unlock() {
    isLocked = false;
    // The speed rule scales startSpeed, so leaving it at 0 would keep the upgraded speed at 0
    // whatever the upgrade level.
    startSpeed = rotateSpeed;
    if (meshRenderer) meshRenderer->SetMaterial(unlockedMaterial);
    if (const MainGear* second = secondLvlMain.Get()) {
        transform().SetRotation(second->transform().rotation());
    }
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::MainGear)
