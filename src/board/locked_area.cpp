/*
 * Takes a closed area from its first frame to its opening. Start fetches the remote price or
 * level, writes the label, closes the slots and tints the outline, in that order. A tap then goes
 * one of three ways: advert, reached level or money. Each way that succeeds meets in OpenArea,
 * which records the opening and ends in Unlock. Unlock can also be called alone to replay a saved
 * opening, and then nothing is charged, recorded or reported.
 */
#include "board/locked_area.h"

#include <string>
#include <string_view>

#include "board/area_effects.h"
#include "board/gear_rotate_parent.h"
#include "board/main_gear.h"
#include "config/ab_manager.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/visual/rectangle_shape.h"
#include "engine/visual/text_mesh.h"
#include "game/score_manager.h"
#include "services/params.h"
#include "services/rewarded_flow.h"
#include "services/tessaly.h"
#include "ui/buttons/loading_reward.h"
#include "ui/money_format.h"

namespace Spindrel {
namespace {

using Managers::ScoreManager;

constexpr std::string_view kUnlockEvent = "area_unlocked";  // also the advert source
constexpr std::string_view kLevelTextStart = "等级 ";
constexpr std::string_view kLevelTextEnd = "\n 解锁";

// Entry `position` (1-based) of a remote list, or none when the list has no such entry.
template <class T>
const T* RemoteEntry(const std::vector<T>& list, int32_t position) {
    // With three entries, positions 1 to 3 give list[0] to list[2], while 0 and 4 give null. The
    // lower bound matters for 0, which would pass the size test and then wrap round in the
    // subtraction. The result points into the list itself, so use it before the list can change.
    if (position < 1 || static_cast<std::size_t>(position) > list.size()) return nullptr;
    return &list[static_cast<std::size_t>(position) - 1];
}

void WarnMissingEntry(std::string_view list, int32_t position, std::string_view area) {
    engine::LogWarning(std::string(list) + " has no entry " + std::to_string(position) + " for " +
                       std::string(area) + "; its template value stays");
}

}  // namespace

void LockedArea::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<LockedArea>;
    // isUnlocked and isReward are not read from the template: both start false and are set only
    // while the game runs.
    static constexpr engine::Field<LockedArea> kFields[] = {
        F::Value<&LockedArea::cost>("cost"),
        F::Value<&LockedArea::index>("index"),
        F::Value<&LockedArea::levelAreaIndex>("levelAreaIndex"),
        F::Value<&LockedArea::costText>("costText"),
        F::Value<&LockedArea::notEnoughMoneyText>("notEnoughMoneyText"),
        F::Value<&LockedArea::lockedGears>("lockedGears"),
        F::Value<&LockedArea::rectangleShape>("rectangleShape"),
        F::Value<&LockedArea::unlockableColor>("unlockableColor"),
        F::Value<&LockedArea::defaultColor>("defaultColor"),
        F::Value<&LockedArea::icon>("icon"),
        F::Value<&LockedArea::unlockAreaParticle>("unlockAreaParticle"),
        F::Value<&LockedArea::isLevelLocked>("isLevelLocked"),
        F::Value<&LockedArea::requiredLevel>("requiredLevel"),
        F::Value<&LockedArea::gearIcons>("gearIcons"),
        F::Value<&LockedArea::lockedMainGear>("lockedMainGear"),
    };
    engine::LoadFields(values, *this, kFields);
}

// The level root may have replayed this area's saved opening earlier in the same frame; the
// slots it freed then must stay free.
void LockedArea::Start() {
    if (isUnlocked) return;
    // Comes first because the steps below read isReward, cost and requiredLevel, which it may
    // replace.
    AssignCostFromRemote();
    if (!isReward) ShowRequirement();
    LockGears();
    CheckIsUnlockable();
}

void LockedArea::AssignCostFromRemote() {
    const Managers::ABManager* config = Managers::ABManager::instance.Get();
    // Without a config the template's cost and level stand, and isReward stays false.
    if (!config) return;
    if (isLevelLocked) {
        const int32_t* level = RemoteEntry(config->areaLvlRequirements, levelAreaIndex);
        if (level) requiredLevel = *level;
        if (!level) WarnMissingEntry("areaLvlRequirements", levelAreaIndex, gameObject().name);
        // A level-locked area never looks at the price list, so it cannot become a reward area.
        return;
    }
    const int64_t* price = RemoteEntry(config->areaPrices, index);
    if (!price) {
        WarnMissingEntry("areaPrices", index, gameObject().name);
        return;
    }
    // For a reward area cost keeps its template value, so code that reads cost has to rule out
    // isReward first, as Click and CheckIsUnlockable do.
    isReward = *price == 0;
    if (isReward) {
        ShowReward();
    } else {
        cost = *price;
    }
}

void LockedArea::ShowReward() {
    if (engine::TextMesh* label = costText.Get()) label->text = kFreePriceText;
    UI::LoadingReward* loading = icon ? icon->GetComponent<UI::LoadingReward>() : nullptr;
    if (loading) loading->SetEnabled(true);
}

void LockedArea::ShowRequirement() {
    if (!isLevelLocked) {
        ShowPriceLabel(costText.Get(), cost);
        return;
    }
    if (engine::TextMesh* label = costText.Get()) {
        label->text = std::string(kLevelTextStart) + std::to_string(requiredLevel) +
                      std::string(kLevelTextEnd);
    }
    // The level serves as the 1-based position, so level 3 shows gearIcons[2]. A level outside the
    // list leaves the icon's sprite as it was.
    const std::string* picture = RemoteEntry(gearIcons, requiredLevel);
    engine::Image* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (picture && image) image->sprite = *picture;
}

void LockedArea::LockGears() {
    for (const engine::Handle<GearRotateParent>& holder : lockedGears) {
        if (holder) holder->isLocked = true;
    }
}

bool LockedArea::IsLevelReached() const {
    const ScoreManager* score = ScoreManager::Instance.Get();
    // A better gear opens the area too: with requiredLevel 5, a best level of 5 or 7 passes and 4
    // does not. Without a score manager the level counts as not reached.
    return score && score->maxGearLevelLv2 >= requiredLevel;
}

void LockedArea::Click() {
    if (isReward) {
        OnRewardedButtonTapped();
    } else if (isLevelLocked) {
        // A tap before the level is reached does nothing; the shortage label belongs to priced
        // areas only.
        if (IsLevelReached()) Buy(0);
    } else if (IsAffordable(cost)) {
        Buy(cost);
    } else {
        PlayShortage(notEnoughMoneyText.Get());
    }
}

// Does not check the wallet, so the caller must have done so. The price goes in as a negative
// change: 250 reaches the score manager as -250.
void LockedArea::Buy(int64_t price) {
    SendUnlockEvent(false);
    if (ScoreManager* score = ScoreManager::Instance.Get()) {
        score->ChangeMoneyValue(-static_cast<double>(price));
    }
    OpenArea();
}

void LockedArea::OnRewardedButtonTapped() {
    StartRewardedFlow(*this, kUnlockEvent, index);
}

void LockedArea::OnRewardedComplete(platform::BrindleRewardedAdResult result) {
    // A false answer ends here, so the area stays closed and no unlock event is sent.
    if (!ReportRewardedResult(kUnlockEvent, result, index)) return;
    SendUnlockEvent(true);
    RewardedComplete();
}

void LockedArea::RewardedComplete() {
    OpenArea();
}

void LockedArea::SendUnlockEvent(bool isRewarded) const {
    Tessaly::Event(kUnlockEvent, index,
                   Params::New().Set("isRewarded", isRewarded ? "true" : "false"));
}

// Unlock has to stay last: it destroys the area's root, while the record and the burst still need
// this component and its position.
void LockedArea::OpenArea() {
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->UnlockArea(*this);
    SpawnUnlockParticle(unlockAreaParticle, transform().position());
    Unlock();
}

void LockedArea::CheckIsUnlockable() {
    // Stays false for a reward area, which therefore keeps the default colour.
    bool isOpenable = false;
    if (isLevelLocked) {
        isOpenable = IsLevelReached();
    } else if (!isReward) {
        isOpenable = IsAffordable(cost);
    }
    TintOutline(rectangleShape.Get(), isOpenable ? unlockableColor : defaultColor);
}

void LockedArea::Unlock() {
    for (const engine::Handle<GearRotateParent>& holder : lockedGears) {
        if (holder) holder->isLocked = false;
    }
    // Start tests this flag, so a replay that runs before it is not undone by LockGears.
    isUnlocked = true;
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->CheckLineMultipliers();
    if (MainGear* gear = lockedMainGear.Get()) gear->Unlock();
    // Last, because the area goes with its parent.
    DestroyAreaRoot(gameObject());
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::LockedArea)
