/*
 * Shows a sell spot and sells the gear dropped on it. Each frame Update looks for a gear that
 * follows the finger, casts a ray from it and lets ShowState choose the look and text. SellAtDrop
 * uses the same ray for a released gear and passes it to Sell. Sell takes the gear off the board
 * before it pays and has the score manager work out the board again, so those steps no longer see
 * the gear.
 */
#include "board/sell_spot.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "board/gear_rotate_parent.h"
#include "board/outside_gear.h"
#include "board/selection_manager.h"
#include "config/saved_keys.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/visual/mesh_renderer.h"
#include "engine/visual/text_mesh.h"
#include "game/score_manager.h"
#include "services/params.h"
#include "services/tessaly.h"
#include "ui/ui_manager.h"

namespace Spindrel {
namespace {

using Managers::ScoreManager;
using Managers::UIManager;

constexpr std::string_view kSellLayer = "SellSpot";
constexpr float kRayLength = 100;
constexpr double kShareOfPrice = 0.5;

// Without a UI manager the tutorial counts as running, which keeps the spot hidden and refuses
// sales. The last tutorial phase itself still belongs to the tutorial.
bool IsTutorialRunning() {
    const UIManager* ui = UIManager::Instance.Get();
    return !ui || ui->tutorialPhase <= SavedKeys::kLastTutorialPhase;
}

// The gear the player holds over the board, once it follows the finger.
OutsideGear* FollowingGear() {
    const Managers::SelectionManager* selection = Managers::SelectionManager::Instance();
    // A gear that is pressed but has not swerved yet still sits in its slot, so it does not count
    // as hovering.
    if (!selection || !selection->isSwerving) return nullptr;
    engine::GameObject* held = selection->holdingObject.Get();
    return held ? held->GetComponent<OutsideGear>() : nullptr;
}

// The gear has to be off the score manager's list and out of its holder before ReturnPool, which
// relies on both.
void TakeOffBoard(OutsideGear& gear, ScoreManager& score) {
    std::erase(score.gears, engine::Handle<OutsideGear>(&gear));
    // Undoes what the drag switched on and off, so that the gear does not come out of the pool
    // with a drop marker and no shadow.
    gear.ChangePreviewVisibility(false);
    gear.ChangeShadowVisibility(1);
    gear.gameObject().SetParent(nullptr);
    gear.ReturnPool();
    // Level 1 is counted in entry 0, level 5 in entry 4. A level outside the table changes no
    // count.
    const std::size_t entry = static_cast<std::size_t>(gear.level - 1);
    if (gear.level >= 1 && entry < score.gearsPerLevel.size()) --score.gearsPerLevel[entry];
    score.SaveGearsPerLevel();
}

}  // namespace

void SellSpot::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<SellSpot>;
    static constexpr engine::Field<SellSpot> kFields[] = {
        F::Value<&SellSpot::body>("body"),
        F::Value<&SellSpot::look>("look"),
        F::Value<&SellSpot::valueText>("valueText"),
        F::Value<&SellSpot::caption>("caption"),
        F::With<&SellSpot::availableMat, engine::ReadMaterial>("availableMat"),
        F::With<&SellSpot::idleMat, engine::ReadMaterial>("idleMat"),
    };
    engine::LoadFields(values, *this, kFields);
}

void SellSpot::Start() {
    // The pointers are kept for the spot's whole life, so the holders have to live as long as it
    // does.
    if (const engine::GameObject* board = gameObject().parent()) {
        board->GetComponentsInChildren(_holders, true);
    }
    ShowState(nullptr);
}

void SellSpot::Update() {
    OutsideGear* held = FollowingGear();
    // Each spot compares the result with itself, so only the one under the gear shows the gear's
    // value.
    ShowState(held && SellSpotUnder(*held) == this ? held : nullptr);
}

// Inactive and locked holders count as taken, because no gear can be put there. With no holders at
// all the board counts as full.
bool SellSpot::IsBoardFull() const {
    return std::ranges::all_of(_holders, [](const GearRotateParent* holder) {
        const engine::GameObject& object = holder->gameObject();
        return !object.activeInHierarchy() || holder->isLocked || object.childCount() > 0;
    });
}

double SellSpot::SellValue(int32_t level) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    // A value of 0 makes Sell take the gear without paying anything.
    if (!score || level < 1) return 0;
    // A gear of the highest level a purchase can give counts as one bought gear, so that
    // buying a gear and selling it at once never pays.
    return kShareOfPrice * score->GetCurrentGearCost() *
           std::ldexp(1.0, level - score->HighestBoughtLevel());
}

void SellSpot::Sell(OutsideGear& gear) {
    ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return;
    // Level and value are fixed while the gear is still on the board, since the event and the
    // payment both use them.
    const int32_t level = gear.level;
    const double value = SellValue(level);
    Tessaly::Event("upgrade", score->tessalyLevel,
                   Params::New()
                       .Set("upgrade_name", "sell_gear")
                       .Set("value", value)
                       .Set("gear_level", level));
    TakeOffBoard(gear, *score);
    // From here on the score manager works on a board without the gear. The money is added before
    // the UI refresh below, so the text and buttons show the new sum.
    score->AssignGearLevelsPerParent();
    if (value > 0) score->ChangeMoneyValue(value);
    score->CheckLineMultipliers();
    score->CheckRotatingGears();
    if (UIManager* ui = UIManager::Instance.Get()) {
        ui->UpdateMoneyText();
        ui->ChangeButtonsActivities();
    }
    ShowState(nullptr);
}

// Runs every frame, so it compares first and writes the active state, material or text only on a
// change.
void SellSpot::ShowState(const OutsideGear* hovering) {
    const bool isShown = !IsTutorialRunning();
    if (engine::GameObject* shown = body.Get(); shown && shown->activeSelf() != isShown) {
        shown->SetActive(isShown);
    }
    if (!isShown) return;
    const bool isAvailable = hovering || IsBoardFull();
    if (engine::MeshRenderer* renderer = look.Get()) {
        const engine::Material& material = isAvailable ? availableMat : idleMat;
        if (renderer->material() != material) renderer->SetMaterial(material);
    }
    if (engine::TextMesh* text = valueText.Get()) {
        std::string shownText =
            hovering ? "+" + UIManager::MoneyFormat(SellValue(hovering->level)) : caption;
        if (text->text != shownText) text->text = std::move(shownText);
    }
}

SellSpot* SellSpotUnder(OutsideGear& gear) {
    const engine::Transform& place = gear.transform();
    // The ray follows the gear's own down direction, so turning the gear turns the ray. Only the
    // sell layer is tested, so slots and gears in between do not block it.
    const engine::Ray down{place.position(), -place.up()};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(down, hit, kRayLength, engine::LayerMask::GetMask(kSellLayer))) {
        return nullptr;
    }
    engine::GameObject* object = hit.gameObject();
    return object ? object->GetComponentInParent<SellSpot>() : nullptr;
}

bool SellAtDrop(OutsideGear& gear) {
    if (IsTutorialRunning()) return false;
    SellSpot* spot = SellSpotUnder(gear);
    if (!spot) return false;
    // The gear may be back in its pool after this call, so a caller that gets true must not place
    // it any more.
    spot->Sell(gear);
    return true;
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::SellSpot)
