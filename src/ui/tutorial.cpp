/*
 * Plays the tutorial from a table of steps indexed by tutorialPhase. TutorialPhase sets the step's
 * panels, runs its prepare function and moves the hand; each hint then leads back to
 * RestartTutorialHint, so it repeats until the phase moves on. IncreaseTutorialPhaseValue advances
 * the phase, reports and saves it, and redraws. The routine and the hand's tweens have to be
 * stopped separately: the restart stops the routine, and StopHand kills the tweens.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "board/outside_gear.h"
#include "config/money_text.h"
#include "config/saved_keys.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "services/params.h"
#include "services/tessaly.h"
#include "ui/money_format.h"
#include "ui/tutorial_hand.h"
#include "ui/ui_manager.h"

namespace Spindrel::Managers {
namespace {

using engine::Vec2;
using M = UIManager;

constexpr double kFirstHintWait = 0.1;  // s, for the board to be rebuilt first
constexpr float kPulseSeconds = 0.2f;   // each way
constexpr float kDragSeconds = 1.5f;

// Keep leaves a panel as it stands, so a step names only the panels it changes. It is also the
// zero value, which is what an omitted entry means.
enum class Panel : uint8_t { Keep, Show, Hide };
enum class HintKind : uint8_t { None, Pulse, Drag };
// What a hint points at: the buy button, the first or second gear in play, or the train place
// the tutorial asks for.
enum class Spot : uint8_t { BuyButton, FirstGear, SecondGear, TrainPlace };

struct Hint {
    HintKind kind = HintKind::None;
    Spot from = Spot::BuyButton;
    Spot to = Spot::BuyButton;
    float factor = 1;  // of the pulse's scale
    float raise = 0;   // of the pulse's point, in screen heights
};

// Both ends are the same spot, so that TutorialPhase can test from and to without asking for the
// kind.
constexpr Hint Pulse(Spot at, float factor, float raise = 0) {
    return {HintKind::Pulse, at, at, factor, raise};
}

constexpr Hint Drag(Spot from, Spot to) {
    return {HintKind::Drag, from, to};
}

// The instruction panels, in the order of a step's panel list.
constexpr UIManager::ObjectRef UIManager::*kPanels[] = {
    &M::buyParent,
    &M::clickParent,
    &M::mergeParent,
};

// UpdateIncrementals leaves the gear cost labels alone at phase 0, so this text stays until step 1
// runs RefreshCosts.
void ShowFreeGearCost(UIManager& ui) {
    if (engine::Label* label = ui.gearCost.Get()) label->text = std::string(kFreePriceText);
}

void RefreshCosts(UIManager& ui) {
    ui.UpdateIncrementals();
}

void SetShown(engine::GameObject* target, bool isShown) {
    if (target) target->SetActive(isShown);
}

// The interface the tutorial kept hidden appears; the hand goes for good.
void FinishTutorial(UIManager& ui) {
    SetShown(ui.nextLevelButton.Get(), true);
    SetShown(ui.upButton.Get(), true);
    SetShown(ui.freeGearButton ? &ui.freeGearButton->gameObject() : nullptr, true);
    if (engine::GameObject* hand = ui.handUI.Get()) {
        // The last step has no hint, so TutorialPhase returns before it reaches StopHand; tweens
        // of the previous step have to be ended here.
        engine::tween::KillTweensOf(*hand);
        hand->SetActive(false);
    }
}

// The members are used in the order panels, prepare, hint. A null prepare means that the step has
// no extra work.
struct Step {
    std::array<Panel, std::size(kPanels)> panels{};
    Hint hint;
    void (*prepare)(UIManager&) = nullptr;
};

using enum Panel;

// Entry N is drawn while the tutorial is at step N.
const Step kSteps[] = {
    {{Show, Keep, Keep}, Pulse(Spot::BuyButton, 1.3f, 0.035f), ShowFreeGearCost},
    {{Hide, Keep, Keep}, Drag(Spot::FirstGear, Spot::TrainPlace), RefreshCosts},
    {{Keep, Show, Keep}, Pulse(Spot::TrainPlace, 1.2f)},
    {{Show, Hide, Keep}, Pulse(Spot::BuyButton, 1.2f, 0.03f)},
    {{Hide, Keep, Show}, Drag(Spot::FirstGear, Spot::SecondGear)},
    {{Keep, Keep, Hide}, Drag(Spot::FirstGear, Spot::TrainPlace)},
    {{Keep, Show, Keep}, Pulse(Spot::TrainPlace, 1.2f)},
    {{Keep, Hide, Keep}, {}, FinishTutorial},
};

// Null for a phase outside the table: its eight rows cover phases 0 to 7, and with 8 or a negative
// value TutorialPhase changes nothing.
const Step* StepAt(int32_t phase) {
    return phase >= 0 && static_cast<std::size_t>(phase) < std::size(kSteps)
               ? &kSteps[static_cast<std::size_t>(phase)]
               : nullptr;
}

void ShowPanels(UIManager& ui, const Step& step) {
    for (std::size_t i = 0; i < std::size(kPanels); ++i) {
        // Entry i of a step belongs to kPanels[i], so both lists have to keep the same order.
        if (step.panels[i] != Keep) SetShown((ui.*kPanels[i]).Get(), step.panels[i] == Show);
    }
}

// Gears and places stand in the world and are projected through the manager's camera, while the
// buy button already has a screen position; both end up in pixels.
std::optional<Vec2> BoardPixel(const UIManager& ui, const engine::GameObject* object) {
    const engine::Camera* camera = ui.cam.Get();
    if (!camera || !object) return std::nullopt;
    const engine::Vec3 screen = camera->WorldToScreenPoint(object->transform().position());
    return Vec2{screen.x, screen.y};
}

const engine::GameObject* GearInPlay(std::size_t index) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    // The list may still be too short, or the gear at this index gone. Either gives null, which
    // makes the hint wait.
    if (!score || index >= score->gears.size()) return nullptr;
    const OutsideGear* gear = score->gears[index].Get();
    return gear ? &gear->gameObject() : nullptr;
}

const engine::GameObject* TrainPlace() {
    const LevelHelper* root = ScoreManager::LevelRoot();
    return root && !root->gearParents.empty() ? root->gearParents.front().Get() : nullptr;
}

// None while the spot is not on the board yet.
std::optional<Vec2> SpotPixel(const UIManager& ui, Spot spot) {
    switch (spot) {
        case Spot::BuyButton:
            if (!ui.gearButton) return std::nullopt;
            return ScreenPixelOf(ui.gearButton->gameObject());
        case Spot::FirstGear:
            return BoardPixel(ui, GearInPlay(0));
        case Spot::SecondGear:
            return BoardPixel(ui, GearInPlay(1));
        case Spot::TrainPlace:
            return BoardPixel(ui, TrainPlace());
    }
    return std::nullopt;
}

// Every hint starts from the hand at rest: a pulse cut short by a new step would otherwise
// leave it grown.
void StopHand(engine::GameObject& hand, engine::Vec3 restScale) {
    engine::tween::KillTweensOf(hand);
    hand.transform().localScale = restScale;
}

void PutHand(engine::GameObject& hand, Vec2 pixel) {
    if (!hand.activeSelf()) hand.SetActive(true);
    hand.transform().localPosition = LocalPositionAtPixel(hand, pixel);
}

// Up to `factor` times the rest scale and back, then `again`.
void PulseHand(engine::GameObject& hand, engine::Vec3 restScale, float factor,
               std::function<void()> again) {
    // Both scales are derived from the rest scale, not the current one, so repeated pulses do not
    // add up. One round takes 0.4 seconds.
    engine::tween::CreateSequence()
        .Append(engine::tween::Scale(hand, restScale * factor, kPulseSeconds))
        .Append(engine::tween::Scale(hand, restScale, kPulseSeconds))
        .AppendCallback(std::move(again));
}

}  // namespace

void UIManager::IncreaseTutorialPhaseValue() {
    // Raised first, so that the event, the saved value and the next hint all carry the step now
    // entered.
    ++tutorialPhase;
    const ScoreManager* score = ScoreManager::Instance.Get();
    Tessaly::Event("tutorial_step_passed", tutorialPhase,
                   Params::New().Set("current_money", MoneyText(score ? score->money : 0)));
    engine::PlayerPrefs::SetInt(SavedKeys::kTutorialPhase, tutorialPhase);
    RestartTutorialHint();
}

engine::Routine UIManager::StartTutorialPhase() {
    co_await engine::WaitForSeconds{kFirstHintWait};
    RestartTutorialHint();
}

void UIManager::RestartTutorialHint() {
    // Without the stop, an old routine still in its wait would later restart the hint alongside
    // the new one.
    StopCoroutine(_tutorialPhaseRoutine);
    _tutorialPhaseRoutine = StartCoroutine(TutorialPhase());
}

engine::Routine UIManager::TutorialPhase() {
    const Step* step = StepAt(tutorialPhase);
    if (!step) co_return;
    ShowPanels(*this, *step);
    if (step->prepare) step->prepare(*this);
    const Hint& hint = step->hint;
    engine::GameObject* hand = handUI.Get();
    if (hint.kind == HintKind::None || !hand) co_return;
    StopHand(*hand, _handRestScale);
    // Looked up anew in each round, since the objects may have moved or appeared since the last
    // one.
    std::optional<Vec2> from = SpotPixel(*this, hint.from);
    const std::optional<Vec2> to = SpotPixel(*this, hint.to);
    if (!from || !to) {  // a gear the hint points at may not have come yet
        // PutHand shows the hand again once both spots are found.
        hand->SetActive(false);
        co_await tutorialWaitTime;
        RestartTutorialHint();
        co_return;
    }
    if (hint.kind == HintKind::Pulse) {
        // The raise is a share of the screen height, so it scales with the screen: 0.035 of 2000
        // pixels lifts the hand by 70.
        from->y += hint.raise * static_cast<float>(engine::Screen::height());
        PutHand(*hand, *from);
        // The manager may be gone when the pulse ends, so the callback tests a handle instead of
        // using the raw pointer.
        const engine::Handle<UIManager> self = this;
        PulseHand(*hand, _handRestScale, hint.factor, [self] {
            if (self) self->RestartTutorialHint();
        });
        co_return;
    }
    PutHand(*hand, *from);
    // The move takes 1.5 seconds, while tutorialWaitTime decides when the next round puts the hand
    // back at the start.
    engine::tween::LocalMove(*hand, LocalPositionAtPixel(*hand, *to), kDragSeconds);
    co_await tutorialWaitTime;
    RestartTutorialHint();
}

}  // namespace Spindrel::Managers
