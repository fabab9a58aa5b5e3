/*
 * Runs the purchasable extension of the board, which keeps a set of locked areas hidden until it
 * opens. Start settles the price and locks the slots of those areas. Click then either pays from
 * the wallet or starts a rewarded advert, whose result comes back through OnRewardedComplete. Both
 * ways meet in OpenArea, which tells the score manager, plays the effect and calls Unlock to
 * reveal the areas and remove the extension. Unlock alone neither charges nor reports, so it can
 * also apply an opening that was already paid for.
 */
#include "board/expand_area.h"

#include <string>
#include <string_view>

#include "board/area_effects.h"
#include "board/locked_area.h"
#include "config/ab_manager.h"
#include "config/remote_price.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/visual/rectangle_shape.h"
#include "game/score_manager.h"
#include "services/rewarded_flow.h"
#include "services/tessaly.h"

namespace Spindrel {
namespace {

using Managers::ScoreManager;

constexpr std::string_view kExpandEvent = "expand_area";  // also the advert source
constexpr int32_t kEventLevel = 1;

// A locked area of the extension that has not been opened yet.
LockedArea* ClosedArea(const engine::Handle<LockedArea>& handle) {
    // Gives null both for an area that no longer exists and for one already open, so callers need
    // a single test.
    LockedArea* area = handle.Get();
    return area && !area->isUnlocked ? area : nullptr;
}

}  // namespace

void ExpandArea::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<ExpandArea>;
    static constexpr engine::Field<ExpandArea> kFields[] = {
        F::Value<&ExpandArea::cost>("cost"),
        F::Value<&ExpandArea::costText>("costText"),
        F::Value<&ExpandArea::notEnoughMoneyText>("notEnoughMoneyText"),
        F::Value<&ExpandArea::lockedAreas>("lockedAreas"),
        F::Value<&ExpandArea::rectangleShape>("rectangleShape"),
        F::Value<&ExpandArea::unlockableColor>("unlockableColor"),
        F::Value<&ExpandArea::defaultColor>("defaultColor"),
        F::Value<&ExpandArea::isReward>("isReward"),
        F::Value<&ExpandArea::unlockAreaParticle>("unlockAreaParticle"),
        F::Value<&ExpandArea::targetMultiplierParent>("targetMultiplierParent"),
    };
    engine::LoadFields(values, *this, kFields);
}

// The extension's locked areas are hidden, so they cannot lock their slots on a first frame of
// their own until the extension opens; it locks them meanwhile. An opening replayed earlier in
// the same frame (of the extension or of one of its areas) stays open.
void ExpandArea::Start() {
    if (_isUnlocked) return;
    // The price must be settled before the label and the outline tint, which both depend on it.
    AssignCostFromRemote();
    if (!isReward) ShowPriceLabel(costText.Get(), cost);
    for (const engine::Handle<LockedArea>& handle : lockedAreas) {
        if (LockedArea* area = ClosedArea(handle)) area->LockGears();
    }
    CheckIsUnlockable();
}

void ExpandArea::AssignCostFromRemote() {
    const Managers::ABManager* config = Managers::ABManager::instance.Get();
    // Without a config manager the cost loaded from the template stays in force.
    if (config) cost = RemotePriceOr("expandAreaPrice", config->expandAreaPrice, cost);
}

void ExpandArea::Click() {
    if (isReward) {
        OnRewardedButtonTapped();
        return;
    }
    // The wallet is checked at the click itself, as the tint may date from before the last change
    // of money: with a cost of 500, 499 shows the shortage and 500 pays.
    if (!IsAffordable(cost)) {
        PlayShortage(notEnoughMoneyText.Get());
        return;
    }
    Tessaly::Event(kExpandEvent, kEventLevel);
    if (ScoreManager* score = ScoreManager::Instance.Get()) {
        // A negative change takes the price from the wallet before the area opens.
        score->ChangeMoneyValue(-static_cast<double>(cost));
    }
    OpenArea();
}

void ExpandArea::OnRewardedButtonTapped() {
    StartRewardedFlow(*this, kExpandEvent, kEventLevel);
}

void ExpandArea::OnRewardedComplete(platform::BrindleRewardedAdResult result) {
    // An advert that does not earn the reward ends here: the extension stays closed and can be
    // tapped again.
    if (!ReportRewardedResult(kExpandEvent, result, kEventLevel)) return;
    Tessaly::Event(kExpandEvent, kEventLevel);
    RewardedComplete();
}

void ExpandArea::RewardedComplete() {
    OpenArea();
}

void ExpandArea::OpenArea() {
    // The score manager and the effect both need this object and its position, so they come before
    // Unlock, which destroys it.
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->UnlockExpandArea(*this);
    SpawnUnlockParticle(unlockAreaParticle, transform().position());
    Unlock();
}

void ExpandArea::CheckIsUnlockable() {
    // An extension opened by advert keeps the default colour however full the wallet is.
    const bool isOpenable = !isReward && IsAffordable(cost);
    TintOutline(rectangleShape.Get(), isOpenable ? unlockableColor : defaultColor);
}

void ExpandArea::Unlock() {
    for (const engine::Handle<LockedArea>& handle : lockedAreas) {
        LockedArea* area = ClosedArea(handle);
        // It is the area's parent that gets switched on; areas already open are skipped, and one
        // without a parent is left as it is.
        engine::GameObject* root = area ? area->gameObject().parent() : nullptr;
        if (root) root->SetActive(true);
    }
    // Set before the object goes, so that a Start still to come in this frame does not lock the
    // slots again.
    _isUnlocked = true;
    if (engine::GameObject* line = targetMultiplierParent.Get()) line->SetActive(true);
    // Kept last, since this destroys the object the method is running on.
    DestroyAreaRoot(gameObject());
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::ExpandArea)
