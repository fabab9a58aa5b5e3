/*
 * Turns the state of the pointer in each frame into a press, a release or a drag. A press casts
 * its rays first and then either starts the pick routine on the gear it hit or clicks one tap
 * target. The pick routine ends in Hold, which starts a routine that moves the gear once Drag has
 * set isSwerving. Release hands the gear and that flag to Place and then clears both.
 * PointerToHoldOver runs the path of FollowFinger backwards, so the two have to change together.
 */
#include "board/selection_manager.h"

#include <array>
#include <cmath>
#include <string_view>

#include "board/drop_marker.h"
#include "board/drop_rules.h"
#include "board/expand_area.h"
#include "board/gear_drop.h"
#include "board/locked_area.h"
#include "board/outside_gear.h"
#include "coins/multiplier_parent.h"
#include "config/ab_manager.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "ui/ui_manager.h"

namespace Spindrel::Managers {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kPressRayLength = 100;
constexpr std::string_view kGearTag = "OutsideGear";
constexpr std::string_view kDragPlaneLayer = "Ground";
constexpr float kNewControlDepth = -1.49f;  // world z of a held gear with the new control
constexpr float kOldControlDepth = -2.5f;
constexpr Vec3 kOldControlLift{0, 1, 0};  // the old control holds the gear above the finger

constexpr int32_t kTutorialMoneyPhase = 2;
constexpr double kTutorialMoneyNeeded = 5.0;
constexpr int32_t kTutorialTapPhase = 6;
constexpr int32_t kTutorialTapsNeeded = 6;

// Without a config the old control applies.
bool IsNewControl() {
    const ABManager* config = ABManager::instance.Get();
    return config && config->isNewControl;
}

// Gates new presses only. Release and Drag run without it, so a gear picked up before the game
// stopped being playable can still be dropped.
bool ArePressesTaken() {
    const LevelManager* levelManager = LevelManager::Instance();
    return levelManager && levelManager->isGamePlayable && !levelManager->isInMenu();
}

void ClickLockedArea(GameObject& hit) {
    if (LockedArea* area = hit.GetComponent<LockedArea>()) area->Click();
}

void ClickMultiplierReward(GameObject& hit) {
    if (MultiplierParent* line = hit.GetComponentInParent<MultiplierParent>()) line->RewardClick();
}

void ClickExpandArea(GameObject& hit) {
    if (ExpandArea* area = hit.GetComponent<ExpandArea>()) area->Click();
}

// The press rays after the gear ray, in the order they are looked at.
struct TapTarget {
    // A pointer to the member rather than its value, so that the constant table reads the mask the
    // manager holds at the moment of the press.
    uint32_t SelectionManager::*mask;
    std::string_view tag;
    void (*click)(GameObject&);
};

// The order is the priority: the first ray that hits anything takes the press, and the later
// entries are not looked at.
const TapTarget kTapTargets[] = {
    {&SelectionManager::lockedAreaLayer, "LockedArea", ClickLockedArea},
    {&SelectionManager::multiplierRewardLayer, "MultiplierReward", ClickMultiplierReward},
    {&SelectionManager::expandArea, "ExpandArea", ClickExpandArea},
};

void RefreshMoneyAndButtons() {
    if (UIManager* ui = UIManager::Instance.Get()) {
        ui->UpdateMoneyText();
        ui->ChangeButtonsActivities();
    }
}

// Runs on the gear, so that it ends with the gear.
engine::Routine PickRoutine(engine::Handle<OutsideGear> gear) {
    // The checks below come after this wait, because the gear can vanish or get isCantMove set in
    // the meantime. The money text and buttons are refreshed even if the gear is then refused.
    co_await engine::WaitForEndOfFrame{};
    RefreshMoneyAndButtons();
    SelectionManager* manager = SelectionManager::Instance();
    if (!gear || gear->isCantMove || !manager) co_return;
    manager->Hold(*gear);
}

bool CastPress(const engine::Ray& ray, uint32_t mask, engine::RaycastHit& hit) {
    return engine::Physics::Raycast(ray, hit, kPressRayLength, static_cast<int>(mask));
}

}  // namespace

void SelectionManager::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<SelectionManager>;
    static constexpr engine::Field<SelectionManager> kFields[] = {
        F::LayerMask<&SelectionManager::gearLayer>("gearLayer"),
        F::LayerMask<&SelectionManager::lockedAreaLayer>("lockedAreaLayer"),
        F::LayerMask<&SelectionManager::multiplierRewardLayer>("multiplierRewardLayer"),
        F::LayerMask<&SelectionManager::expandArea>("expandArea"),
    };
    engine::LoadFields(values, *this, kFields);
}

// At most one branch runs in a frame, and an accepted press wins over a release reported in the
// same frame.
void SelectionManager::Update() {
    if (engine::Input::GetMouseButtonDown(0) && ArePressesTaken()) {
        Press();
    } else if (engine::Input::GetMouseButtonUp(0)) {
        Release();
    } else if (engine::Input::GetMouseButton(0) && holdingObject) {
        Drag();
    }
}

// Casts all four rays before it counts or clicks anything, so the hits describe the board as it
// was when the finger came down, whatever a click changes afterwards.
void SelectionManager::Press() {
    // Emptying the handle also ends a move routine left over from an earlier hold, at its next
    // loop check.
    holdingObject = nullptr;
    isSwerving = false;
    const engine::Camera* camera = engine::Camera::main();
    const Vec3 pointer = engine::Input::mousePosition();
    const engine::Ray ray = camera ? camera->ScreenPointToRay(pointer) : engine::Ray{};
    engine::RaycastHit gearHit;
    std::array<engine::RaycastHit, std::size(kTapTargets)> tapHits;
    // The camera test comes first, so the empty stand-by ray is not cast when there is no camera.
    const bool isGearHit = camera && CastPress(ray, gearLayer, gearHit);
    std::array<bool, std::size(kTapTargets)> isTapHit{};
    for (std::size_t i = 0; i < tapHits.size(); ++i) {
        isTapHit[i] = camera && CastPress(ray, this->*kTapTargets[i].mask, tapHits[i]);
    }
    // Counted for each accepted press, including one that hits nothing.
    CountTutorialPress();
    if (isGearHit) {
        GameObject* hit = gearHit.gameObject();
        // An object on the gear mask without the tag or the component still uses up the press: the
        // tap targets behind it are not tried.
        OutsideGear* gear =
            hit->CompareTag(kGearTag) ? hit->GetComponentInParent<OutsideGear>() : nullptr;
        if (!gear) return;
        // Drag measures from this point and does not move it along, so slow movement adds up over
        // the frames just as a quick swipe does.
        _lastFrameFingerPosition = pointer;
        gear->StartCoroutine(PickRoutine(gear));
        return;
    }
    for (std::size_t i = 0; i < tapHits.size(); ++i) {
        if (!isTapHit[i]) continue;
        GameObject* hit = tapHits[i].gameObject();
        // A wrong tag ends the search too. If the locked area ray hits an object with another tag,
        // a multiplier reward hit by the next ray is not clicked.
        if (hit->CompareTag(kTapTargets[i].tag)) kTapTargets[i].click(*hit);
        return;
    }
}

void SelectionManager::CountTutorialPress() {
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return;
    const ScoreManager* score = ScoreManager::Instance.Get();
    const bool isMoneyPhaseDone =
        ui->tutorialPhase == kTutorialMoneyPhase && score && score->money >= kTutorialMoneyNeeded;
    // The count stands behind the phase test, so it rises only in that phase: presses one to five
    // leave the phase alone and the sixth advances it.
    const bool isTapPhaseDone =
        ui->tutorialPhase == kTutorialTapPhase && ++_clickCount >= kTutorialTapsNeeded;
    if (isMoneyPhaseDone || isTapPhaseDone) ui->IncreaseTutorialPhaseValue();
}

void SelectionManager::Release() {
    if (GameObject* held = holdingObject.Get()) {
        // Place needs the flag as the drag left it, so this call has to come before isSwerving is
        // reset below.
        if (OutsideGear* gear = held->GetComponent<OutsideGear>()) Place(*gear, isSwerving);
        holdingObject = nullptr;
    }
    isSwerving = false;
    _moveFactor = Vec3::Zero();
}

void SelectionManager::Drag() {
    _moveFactor = engine::Input::mousePosition() - _lastFrameFingerPosition;
    // The flag is only ever raised here. Moving the finger back to the press point does not turn
    // the drag into a tap again; the next press or release does the reset.
    if (IsSwerve(_moveFactor, engine::Screen::width())) isSwerving = true;
}

void SelectionManager::Hold(OutsideGear& gear) {
    // Set before the routine starts, since its loop ends at once on an empty handle. The old
    // routine is stopped because the refilled handle would keep it running beside the new one.
    holdingObject = &gear.gameObject();
    StopCoroutine(_moveRoutine);
    _moveRoutine = StartCoroutine(MoveHoldingObject());
}

// Runs until holdingObject is emptied or its object is gone. Until the finger has swerved the loop
// only waits, so a short tap leaves the gear in its slot.
engine::Routine SelectionManager::MoveHoldingObject() {
    while (GameObject* held = holdingObject.Get()) {
        OutsideGear* gear = held->GetComponent<OutsideGear>();
        if (isSwerving && gear) {
            gear->ChangeShadowVisibility(0);
            gear->ChangePreviewVisibility(true);
            FollowFinger(*held);
            AssignPreviewPosition(*gear);
        }
        // The two waits put each step at the end of a later frame, after Update had its chance to
        // raise isSwerving or to empty holdingObject.
        co_await engine::NextFrame{};
        co_await engine::WaitForEndOfFrame{};
    }
}

void SelectionManager::FollowFinger(GameObject& gear) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const Vec3 pointer = engine::Input::mousePosition();
    if (IsNewControl()) {
        engine::RaycastHit hit;
        const int plane = engine::LayerMask::GetMask(kDragPlaneLayer);
        if (!engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit,
                                      engine::Physics::kInfinity, plane)) {
            return;
        }
        // Only x and y come from the plane; the depth is fixed. A hit at (2, 3, 0.4) puts the gear
        // at (2, 3, -1.49).
        gear.transform().SetPosition({hit.point.x, hit.point.y, kNewControlDepth});
        return;
    }
    // The manager's own distance from the camera serves as the finger's depth. A finger at world x
    // 2, y 3 then puts the gear at (2, 4, -2.5), one unit higher.
    const float depth = camera->WorldToScreenPoint(transform().position()).z;
    const Vec3 finger = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth}) + kOldControlLift;
    gear.transform().SetPosition({finger.x, finger.y, kOldControlDepth});
}

// Has to equal the lift that FollowFinger adds, because PointerToHoldOver subtracts it to get from
// the gear back to the finger.
Vec3 SelectionManager::HeldGearOffset() const {
    return IsNewControl() ? Vec3::Zero() : kOldControlLift;
}

bool SelectionManager::PointerToHoldOver(Vec3 boardPoint, engine::Vec2& screen) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    Vec3 finger = boardPoint - HeldGearOffset();
    if (IsNewControl()) {
        // The gear lands above the plane point under the finger: aim at the plane point that
        // has the target's x and y.
        engine::RaycastHit hit;
        const Vec3 seen = camera->WorldToScreenPoint(finger);
        if (!engine::Physics::Raycast(camera->ScreenPointToRay(seen), hit,
                                      engine::Physics::kInfinity,
                                      engine::LayerMask::GetMask(kDragPlaneLayer))) {
            return false;
        }
        // Keeps the target's x and y and takes only the depth from the plane. This is exact where
        // the plane has the same z at the hit and at the target.
        finger.z = hit.point.z;
    } else {
        // On the plane at the manager's screen depth, which the old control reads the finger on.
        const Vec3 forward = camera->transform().forward();
        const Vec3 eye = camera->transform().position();
        const float depth = Dot(transform().position() - eye, forward);
        // With a forward direction that has no z part, changing z does not change the depth, so
        // there is no single answer and the division below would fail.
        if (std::fabs(forward.z) < 1e-6f) return false;
        // Solves dot(forward, finger - eye) = depth for z. With forward (0, 0.6, 0.8), eye (0, 0,
        // -10), depth 10 and finger y 5, z is -10 + (10 - 3) / 0.8 = -1.25.
        finger.z =
            eye.z +
            (depth - forward.x * (finger.x - eye.x) - forward.y * (finger.y - eye.y)) / forward.z;
    }
    const Vec3 point = camera->WorldToScreenPoint(finger);
    screen = {point.x, point.y};
    // A point behind the camera projects to screen coordinates as well, so `screen` is filled in
    // even when the result is false.
    return point.z > 0;
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::SelectionManager)
