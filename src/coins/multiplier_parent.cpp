/*
 * Runs one multiplier line: it checks whether every place of the line is filled, shows the result
 * on box, pipe, icons and text, and marks the gears with the multiplier. Start finds the line's
 * index under the level root and opens the first two lines; Rewarded opens a line later.
 * CheckLineIsFull is the centre: it finds the places through PlaceAt and ends in ShowFull or
 * ShowNotFull. _isRewarded has to be set before that check, since a line without it gets no
 * further than swapping its lock for the reward icon.
 */
#include "coins/multiplier_parent.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "board/gear_rotate_parent.h"
#include "board/outside_gear.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/path/path.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/visual/animator.h"
#include "engine/visual/mesh_renderer.h"
#include "engine/visual/particle_effect.h"
#include "engine/visual/text_mesh.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "services/rewarded_flow.h"

namespace Spindrel {
namespace {

using Managers::ScoreManager;

constexpr std::string_view kAdvertSource = "multiplier_area";
constexpr float kPipePoseSeconds = 0.5f;
// Squared, so it stands for 0.00001 local units: enough to absorb rounding when the pipe is
// already in its final pose.
constexpr float kPipePoseTolerance = 1e-10f;  // squared distance
constexpr std::size_t kOpenLines = 2;         // lines open from the first frame
constexpr int32_t kPiggyLevelIndex = 2;
constexpr int32_t kConveyorLineLength = 3;
constexpr int32_t kPiggyLineLength = 4;

constexpr std::string_view kProbabilityKeys[MultiplierParent::kBrackets] = {
    "level1CoinProbabilities", "level2CoinProbabilities", "level3CoinProbabilities",
    "level4CoinProbabilities", "level5CoinProbabilities", "level6CoinProbabilities",
    "level7CoinProbabilities", "level8CoinProbabilities", "level9CoinProbabilities",
    "level10CoinProbabilities"};

// The template row of coin probabilities of bracket `Row`.
template <std::size_t Row>
constexpr engine::Field<MultiplierParent> ProbabilityRowField() {
    // An element of an array has no member pointer of its own for F::Value, so each row gets a
    // small reader. Row is a template parameter because the lambda captures nothing and needs it
    // at compile time.
    return {kProbabilityKeys[Row],
            [](const engine::TemplateReader& values, std::string_view key, MultiplierParent& line) {
                values.Read(key, line.levelCoinProbabilities[Row]);
            }};
}

bool IsShown(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeSelf();
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

void SetShown(const engine::Handle<engine::TextMesh>& text, bool value) {
    if (text) text->gameObject().SetActive(value);
}

// "x" and the value in its shortest decimal form: 2 shows as x2, 1.5 as x1.5.
std::string MultiplierText(float value) {
    char digits[32];
    // to_chars writes no terminating zero, hence the string is built from the two ends of the
    // range.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return "x" + std::string(digits, end);
}

void SetFirstMaterial(engine::MeshRenderer* renderer, const engine::Material& material) {
    // Skips the set when the material is already there, as the line is checked again and again.
    if (renderer && renderer->material() != material) renderer->SetMaterial(material);
}

}  // namespace

void MultiplierParent::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<MultiplierParent>;
    static constexpr engine::Field<MultiplierParent> kFields[] = {
        F::Value<&MultiplierParent::isInSecondLevel>("isInSecondLevel"),
        F::Value<&MultiplierParent::multiplierValue>("multiplierValue"),
        F::Value<&MultiplierParent::multiplierText>("multiplierText"),
        F::Value<&MultiplierParent::boxMeshRenderer>("boxMeshRenderer"),
        F::With<&MultiplierParent::fullMaterial, engine::ReadMaterial>("fullMaterial"),
        F::With<&MultiplierParent::emptyMaterial, engine::ReadMaterial>("emptyMaterial"),
        F::With<&MultiplierParent::pipeFullMaterial, engine::ReadMaterial>("pipeFullMaterial"),
        F::With<&MultiplierParent::pipeEmptyMaterial, engine::ReadMaterial>("pipeEmptyMaterial"),
        F::Value<&MultiplierParent::fullParticle>("fullParticle"),
        F::Value<&MultiplierParent::lockedIcon>("lockedIcon"),
        F::Value<&MultiplierParent::rewardedIcon>("rewardedIcon"),
        F::Value<&MultiplierParent::pipe>("pipe"),
        F::Value<&MultiplierParent::pipeSkinnedMeshRenderer>("pipeSkinnedMeshRenderer"),
        F::Value<&MultiplierParent::pipeLastPosition>("pipeLastPosition"),
        F::Value<&MultiplierParent::pipeLastScale>("pipeLastScale"),
        F::Value<&MultiplierParent::coins>("coins"),
        F::Value<&MultiplierParent::coinInstantiatePoint>("coinInstantiatePoint"),
        F::Value<&MultiplierParent::coinChangeValues>("coinChangeValues"),
        F::Value<&MultiplierParent::isNotLock>("isNotLock"),
        F::Value<&MultiplierParent::gearParents>("gearParents"),
        F::Value<&MultiplierParent::splineComputer>("splineComputer"),
        F::Value<&MultiplierParent::splineComputer2>("splineComputer2"),
        F::Value<&MultiplierParent::lv2Pipe>("lv2Pipe"),
        F::Value<&MultiplierParent::lv2Pipe2>("lv2Pipe2"),
        F::Value<&MultiplierParent::isLv2MidParent>("isLv2MidParent"),
        F::Value<&MultiplierParent::splineStartPos>("splineStartPos"),
        F::Value<&MultiplierParent::isLv2Main>("isLv2Main"),
        ProbabilityRowField<0>(),
        ProbabilityRowField<1>(),
        ProbabilityRowField<2>(),
        ProbabilityRowField<3>(),
        ProbabilityRowField<4>(),
        ProbabilityRowField<5>(),
        ProbabilityRowField<6>(),
        ProbabilityRowField<7>(),
        ProbabilityRowField<8>(),
        ProbabilityRowField<9>(),
    };
    engine::LoadFields(values, *this, kFields);
}

// The level root may replay a saved unlock before this line's first frame, and the places of
// a first-level line depend on the line length, so it is known from creation on.
void MultiplierParent::Awake() {
    const LevelHelper* level = gameObject().GetComponentInParent<LevelHelper>();
    const bool isPiggy = level && level->levelIndex == kPiggyLevelIndex;
    // Four places per line on the level with index 2, three on any other and when no level root is
    // found above.
    lineLength = isPiggy ? kPiggyLineLength : kConveyorLineLength;
}

void MultiplierParent::Start() {
    for (std::size_t row = 0; row < kBrackets; ++row) {
        const std::vector<int32_t>& cells = levelCoinProbabilities[row];
        for (std::size_t column = 0; column < kBrackets; ++column) {
            // Copies the template rows into a full square table: a short row such as {70, 30} is
            // padded with zeros, and cells past the last column are ignored.
            coinProbabilities[row][column] = column < cells.size() ? cells[column] : 0;
        }
    }
    if (multiplierText) multiplierText->text = MultiplierText(multiplierValue);
    if (!isNotLock) {
        SetShown(multiplierText, false);
        SetShown(lockedIcon, true);
    }
    index = FindIndex();
    // The first line (index 0) and a line that isn't listed under the level root get no check at
    // start.
    if (index >= 1) StartCoroutine(CheckAtEndOfFrame());
    // Set after the routine is started but still in time, because its check waits for the end of
    // the frame.
    if (index >= 0 && static_cast<std::size_t>(index) < kOpenLines) _isRewarded = true;
}

// The gears of the saved board are in their slots by then.
engine::Routine MultiplierParent::CheckAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // No particles here: a line that was full when the board was loaded is not a fresh success.
    CheckLineIsFull(false);
}

int32_t MultiplierParent::FindIndex() const {
    const LevelHelper* level = ScoreManager::LevelRoot();
    // -1 stands for both no level root and a line missing from its list; callers must test for it
    // before using the result as a position.
    if (!level) return -1;
    const auto& lines = level->multiplierParents;
    const auto found = std::ranges::find_if(
        lines, [this](const engine::Handle<MultiplierParent>& line) { return line.Get() == this; });
    return found == lines.end() ? -1 : static_cast<int32_t>(found - lines.begin());
}

std::size_t MultiplierParent::PlaceCount() const {
    if (isInSecondLevel) return gearParents.size();
    // A negative length counts as no places, as the cast would otherwise turn it into a huge
    // number.
    return static_cast<std::size_t>(std::max(lineLength, 0));
}

// A line asked before its first frame (a saved unlock replayed by the level root, or a line
// still hidden) finds its position now.
engine::GameObject* MultiplierParent::PlaceAt(std::size_t i) const {
    if (isInSecondLevel) {
        const GearRotateParent* place = i < gearParents.size() ? gearParents[i].Get() : nullptr;
        return place ? &place->gameObject() : nullptr;
    }
    const LevelHelper* level = ScoreManager::LevelRoot();
    const int32_t line = index >= 0 ? index : FindIndex();
    if (!level || line < 0) return nullptr;
    const std::size_t slot = static_cast<std::size_t>(line) * PlaceCount() + i;
    return slot < level->gearParents.size() ? level->gearParents[slot].Get() : nullptr;
}

OutsideGear* MultiplierParent::GearAt(std::size_t i) const {
    const engine::GameObject* place = PlaceAt(i);
    // An empty place is a normal state, not an error; callers simply skip the null.
    if (!place || place->childCount() == 0) return nullptr;
    return place->GetComponentInChildren<OutsideGear>();
}

bool MultiplierParent::IsEveryPlaceFilled() const {
    const std::size_t count = PlaceCount();
    for (std::size_t i = 0; i < count; ++i) {
        const engine::GameObject* place = PlaceAt(i);
        if (!place || place->childCount() == 0) return false;
    }
    // A line without places would pass the loop untouched, so it is explicitly not full.
    return count > 0;
}

// Brings the whole look of the line up to date with what its places hold. It can be called
// repeatedly: isFull remembers the last state, so the celebration plays once for each time the
// line fills up.
void MultiplierParent::CheckLineIsFull(bool playParticle) {
    const bool isLineFull = IsEveryPlaceFilled();
    // Comes before the _isRewarded test on purpose: a line still locked shows the reward icon once
    // it is full. The lock does not return here if a gear is taken away again.
    if (IsShown(lockedIcon) && isLineFull) {
        SetShown(rewardedIcon, true);
        SetShown(lockedIcon, false);
    }
    if (!_isRewarded) return;
    // Rearms the particles, so that filling the line again later counts as new.
    if (!isLineFull) isFull = false;
    // Compares position alone; a pipe within tolerance of its last position is taken to be out
    // already, whatever its scale.
    const bool isPipeAway =
        pipe &&
        (pipe->transform().localPosition - pipeLastPosition).SqrLength() >= kPipePoseTolerance;
    if (isPipeAway) ShowWorkingPipe();
    if (isLineFull) {
        ShowFull();
    } else {
        ShowNotFull();
    }
    if (isLineFull && !isFull) {
        // Set even when the particles are suppressed, so a later check with playParticle on
        // doesn't celebrate a line that was full all along.
        isFull = true;
        if (playParticle && fullParticle) {
            fullParticle->gameObject().SetActive(true);
            fullParticle->Play();
        }
    }
}

void MultiplierParent::ShowWorkingPipe() {
    engine::GameObject* pipeObject = pipe.Get();
    if (!pipeObject) return;
    if (engine::MeshRenderer* surface = pipeSkinnedMeshRenderer.Get()) surface->castShadows = true;
    // The animator is switched off first, as it could otherwise write its own pose over the two
    // tweens.
    if (auto* animator = pipeObject->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    engine::tween::LocalMove(*pipeObject, pipeLastPosition, kPipePoseSeconds);
    // The tween may outlive the line, so the callback looks it up through a handle and does
    // nothing when it is gone.
    const engine::Handle<MultiplierParent> self(this);
    // Move and scale take the same 0.5 s, so the end of the scale also marks the end of the move;
    // lock and text change once the pipe is in place.
    engine::tween::Scale(*pipeObject, pipeLastScale, kPipePoseSeconds).OnComplete([self] {
        MultiplierParent* line = self.Get();
        if (!line) return;
        SetShown(line->lockedIcon, false);
        SetShown(line->multiplierText, true);
    });
}

void MultiplierParent::ShowFull() {
    // A visible text means the line is open, and the pipe is sent to its final pose whether or not
    // it was found away from it.
    if (multiplierText && multiplierText->gameObject().activeSelf()) ShowWorkingPipe();
    SetFirstMaterial(boxMeshRenderer.Get(), fullMaterial);
    SetFirstMaterial(pipeSkinnedMeshRenderer.Get(), pipeFullMaterial);
    for (std::size_t i = 0; i < PlaceCount(); ++i) {
        if (OutsideGear* gear = GearAt(i)) {
            // The gears carry the multiplier themselves, so a gear placed in a full line needs
            // another check to receive it.
            gear->isInMultiplier = true;
            gear->multiplierValue = multiplierValue;
        }
    }
}

void MultiplierParent::ShowNotFull() {
    engine::MeshRenderer* box = boxMeshRenderer.Get();
    if (box && box->material() != emptyMaterial) {
        // Particles are switched off together with the change of material, so repeated checks of a
        // line that isn't full leave them alone.
        box->SetMaterial(emptyMaterial);
        if (fullParticle) fullParticle->gameObject().SetActive(false);
    }
    SetFirstMaterial(pipeSkinnedMeshRenderer.Get(), pipeEmptyMaterial);
    for (std::size_t i = 0; i < PlaceCount(); ++i) {
        // Clearing the flag is enough; multiplierValue keeps its old number and is written anew
        // when the line is full.
        if (OutsideGear* gear = GearAt(i)) gear->isInMultiplier = false;
    }
}

void MultiplierParent::RewardClick() {
    OnRewardedButtonTapped();
    RewardedComplete();
}

void MultiplierParent::OnRewardedButtonTapped() {
    StartRewardedFlow(*this, kAdvertSource);
}

void MultiplierParent::OnRewardedComplete(platform::BrindleRewardedAdResult result) {
    // Both the result and its source go to ReportRewardedResult, and the line opens here only if
    // that returns true.
    if (ReportRewardedResult(kAdvertSource, result)) RewardedComplete();
}

void MultiplierParent::RewardedComplete() {
    // The line opens itself before the score manager hears of it, so it also opens when there is
    // no score manager.
    Rewarded(true);
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->UnlockMultiplierArea(*this);
}

// Opens the line and refreshes its look. The check has to come last: it returns early without
// _isRewarded, ShowFull moves the pipe only if the text is visible, and a lock still showing on a
// full line would bring the reward icon back.
void MultiplierParent::Rewarded(bool isParticle) {
    _isRewarded = true;
    isNotLock = true;
    SetShown(multiplierText, true);
    SetShown(lockedIcon, false);
    SetShown(rewardedIcon, false);
    CheckLineIsFull(isParticle);
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::MultiplierParent)
