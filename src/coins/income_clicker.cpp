/*
 * Turns a gear's strike into a bounce and, where allowed, a coin. OnCollisionEnter runs a chain of
 * checks whose order matters: those before the bounce reject the strike altogether, while those
 * after it hold back just the coin. The line's level then decides whether the line itself is asked
 * for a coin or its pipe is restarted.
 */
#include "coins/income_clicker.h"

#include <string_view>

#include "board/outside_gear.h"
#include "coins/multiplier_parent.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/physics/collision.h"
#include "engine/visual/animator.h"
#include "game/score_manager.h"

namespace Spindrel {
namespace {

constexpr std::string_view kGearTag = "OutsideGear";
constexpr float kStrikeTime = 0.4f;  // normalised time the bounce and the pipe restart from

// Jumps the current state to the strike's point, then makes sure the animator runs.
void Restart(engine::Animator& animator) {
    animator.Play("", 0, kStrikeTime);
    if (!animator.enabled()) animator.SetEnabled(true);
}

}  // namespace

void IncomeClicker::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<IncomeClicker>;
    static constexpr engine::Field<IncomeClicker> kFields[] = {
        F::Value<&IncomeClicker::anim>("anim"),
        F::Value<&IncomeClicker::pipeAnim>("pipeAnim"),
        F::Value<&IncomeClicker::multiplierParentSc>("multiplierParentSc"),
    };
    engine::LoadFields(values, *this, kFields);
}

// Waits for Start rather than Awake to read the line. Without a line the flag keeps its default
// and strikes are turned away by IsOnPlayedBoard.
void IncomeClicker::Start() {
    if (const MultiplierParent* line = multiplierParentSc.Get()) {
        isParentSecondLv = line->isInSecondLevel;
    }
}

bool IncomeClicker::IsOnPlayedBoard() const {
    const MultiplierParent* line = multiplierParentSc.Get();
    const Managers::ScoreManager* score = Managers::ScoreManager::Instance.Get();
    if (!line || !score) return false;
    // Levels count from 1 here: a second-level line answers when currentLevel is 2, any other line
    // when it is 1.
    return score->currentLevel == (line->isInSecondLevel ? 2 : 1);
}

bool IncomeClicker::IsLineLocked() const {
    // The search begins at the parent and finds the line through the hierarchy, not through
    // multiplierParentSc. With no line above, the answer is not locked.
    const engine::GameObject* parent = gameObject().parent();
    const MultiplierParent* line =
        parent ? parent->GetComponentInParent<MultiplierParent>() : nullptr;
    return line && line->lockedIcon && line->lockedIcon->activeSelf();
}

void IncomeClicker::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsOnPlayedBoard()) return;
    const engine::GameObject* other = collision.gameObject;
    const OutsideGear* gear =
        other && other->CompareTag(kGearTag) ? other->GetComponent<OutsideGear>() : nullptr;
    // A gear at rest that touches the striker must not count as a strike.
    if (!gear || !gear->isRotating) return;
    if (engine::Animator* bounce = anim.Get()) Restart(*bounce);
    if (gear->willNotSpawn) return;
    if (isParentSecondLv) {
        if (MultiplierParent* line = multiplierParentSc.Get()) line->InstantiateCoinLv2();
        // Second-level lines leave here, so neither the lock check nor the pipe restart below
        // applies to them.
        return;
    }
    if (IsLineLocked()) return;
    if (engine::Animator* pipe = pipeAnim.Get()) Restart(*pipe);
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::IncomeClicker)
