#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/gear_place.h"
#include "board/gear_rotate_parent.h"
#include "board/outside_gear.h"
#include "config/ab_manager.h"
#include "engine/game_object.h"
#include "engine/ui/selectable.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "sim/bot.h"
#include "sim/bot_board.h"
#include "sim/bot_commands.h"
#include "sim/bot_progress.h"
#include "ui/buttons/gear_button.h"
#include "ui/ui_manager.h"

namespace sim {
namespace {

std::optional<Command> ClaimOfflineEarnings(const BotView& view) {
    return TapIfPressable(view, "OfflineEarningGetOnlyButton");
}

// The claim and no-thanks buttons of each offer pop-up, by class.
struct OfferButtons {
    const char* claim;
    const char* noThanks;
};
constexpr OfferButtons kOffers[] = {
    {"IncomeOfferPopUp", "IncomeOfferNoThanksButton"},
    {"AutoClickerOfferPopUp", "AutoClickerOfferNoThanksButton"},
    {"GearOfferPopUp", "GearOfferNoThanksButton"},
};

// Claims an open offer when an advert would pay it out.
std::optional<Command> ClaimOffer(const BotView& view) {
    if (!CanWatchAdvert(view)) return std::nullopt;
    for (const OfferButtons& offer : kOffers) {
        if (auto command = TapIfPressable(view, offer.claim)) return command;
    }
    return std::nullopt;
}

// Turns an open offer down once its no-thanks button shows, when no advert would pay it out.
std::optional<Command> TurnDownOffer(const BotView& view) {
    if (CanWatchAdvert(view)) return std::nullopt;
    for (const OfferButtons& offer : kOffers) {
        if (auto command = TapIfPressable(view, offer.noThanks)) return command;
    }
    return std::nullopt;
}

using Spindrel::Managers::ScoreManager;

// A gear the bot may pick up or a slot it may drop on, on the board being played.
struct Spot {
    Target target;
    int level = 0;  // of the gear in it, 0 for none
    bool isPlace = false;
    bool isMovable = true;  // the tutorial can hold a waiting gear in place
};

bool IsHeldInPlace(const Spindrel::GearPlace* place) {
    if (!place || !place->gearParent) return false;
    const auto* gear = place->gearParent->GetComponentInChildren<Spindrel::OutsideGear>();
    return gear && gear->isCantMove;
}

// An in-game slot of the played board that takes gears: open, and without a gear the
// tutorial holds in place.
bool IsUsableSlot(const engine::GameObject* holder, const engine::GameObject* board) {
    if (!holder || !holder->activeInHierarchy() || !IsOnBoard(*holder, board)) return false;
    const auto* slot = holder->GetComponent<Spindrel::GearRotateParent>();
    if (slot && slot->isLocked) return false;
    const auto* gear = holder->GetComponentInChildren<Spindrel::OutsideGear>();
    return !gear || !gear->isCantMove;
}

// The waiting slots, then the usable in-game slots, of the board being played.
std::vector<Spot> BoardSpots(const BotView& view) {
    std::vector<Spot> spots;
    const auto* level = view.targets.level;
    if (!level || view.game.isInMenu) return spots;
    const bool isSecondBoard = view.game.currentLevel == 2;
    const std::vector<int>& places = isSecondBoard ? view.game.placesLv2 : view.game.places;
    const auto& placeObjects = isSecondBoard ? level->gearPlaceParentsLv2 : level->gearPlaceParents;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const bool isHeld = i < placeObjects.size() && IsHeldInPlace(placeObjects[i].Get());
        spots.push_back({Target::Place(static_cast<int>(i)), places[i], true, !isHeld});
    }
    const engine::GameObject* board = PlayedBoard(view);
    const std::size_t slotCount = std::min(level->gearParents.size(), view.game.slots.size());
    for (std::size_t i = 0; i < slotCount; ++i) {
        if (!IsUsableSlot(level->gearParents[i].Get(), board)) continue;
        spots.push_back({Target::Slot(static_cast<int>(i)), view.game.slots[i], false});
    }
    return spots;
}

// An open in-game slot of the played board waits for a gear.
bool HasEmptyTrainSlot(const BotView& view) {
    const auto* level = view.targets.level;
    if (!level) return false;
    const engine::GameObject* board = PlayedBoard(view);
    const std::size_t slotCount = std::min(level->gearParents.size(), view.game.slots.size());
    for (std::size_t i = 0; i < slotCount; ++i) {
        if (view.game.slots[i] == 0 && IsUsableSlot(level->gearParents[i].Get(), board)) {
            return true;
        }
    }
    return false;
}

// Upgrades wait while the train has room, since a gear earns more than a level of them, and
// while board 2 is within reach.
bool IsSpendingOnUpgrades(const BotView& view) {
    return !HasEmptyTrainSlot(view) && !IsSavingForSecondBoard(view);
}

// Merges two equal gears: onto a waiting slot always, onto an in-game slot when the board
// merges; in-game targets first, so that the train keeps the better gear.
std::optional<Command> MergeGears(const BotView& view) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    const auto* config = Spindrel::Managers::ABManager::instance.Get();
    if (!score) return std::nullopt;
    const bool isBoardMerge = config && config->isBoardMerge;
    std::vector<Spot> spots = BoardSpots(view);
    std::stable_partition(spots.begin(), spots.end(), [](const Spot& s) { return !s.isPlace; });
    for (const Spot& to : spots) {
        if (to.level == 0 || to.level >= score->maxGearLevelLimit) continue;
        if (!to.isPlace && !isBoardMerge) continue;
        for (const Spot& from : spots) {
            if (&from == &to || from.level != to.level || !from.isMovable) continue;
            if (auto command = Drag(from.target, to.target, view)) return command;
        }
    }
    return std::nullopt;
}

// Puts a waiting gear on an empty in-game slot.
std::optional<Command> PlaceWaitingGear(const BotView& view) {
    const std::vector<Spot> spots = BoardSpots(view);
    for (const Spot& from : spots) {
        if (!from.isPlace || from.level == 0 || !from.isMovable) continue;
        for (const Spot& to : spots) {
            if (to.isPlace || to.level != 0) continue;
            if (auto command = Drag(from.target, to.target, view)) return command;
        }
    }
    return std::nullopt;
}

bool HasFreePlace(const BotView& view) {
    const std::vector<int>& places =
        view.game.currentLevel == 2 ? view.game.placesLv2 : view.game.places;
    return std::find(places.begin(), places.end(), 0) != places.end();
}

// Taps the buy button of the board being played when the gear is affordable and a waiting
// slot is free.
std::optional<Command> BuyGear(const BotView& view) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    if (!score || !HasStarted(view) || view.game.isInMenu || !HasFreePlace(view) ||
        IsSavingForSecondBoard(view)) {
        return std::nullopt;
    }
    if (score->GetCurrentGearCost() > score->money) return std::nullopt;
    for (const Spindrel::UI::GearButton* button : view.targets.gearButtons) {
        if (button->index != view.game.currentLevel) continue;
        const auto* pressable = button->GetComponent<engine::Selectable>();
        if (!pressable || !pressable->IsPressable()) continue;
        return Tap(Target::Obj(button->gameObject().Path()), view);
    }
    return std::nullopt;
}

// The upper button of each upgrade, by class, with its price.
struct UpgradeOffer {
    const char* buttonClass;
    int64_t (*cost)(ScoreManager& score);
};
const std::array<UpgradeOffer, 3> kUpgradeOffers = {{
    {"IncomeButton", [](ScoreManager& score) -> int64_t { return score.GetIncomeCost(); }},
    {"SpeedButton", [](ScoreManager& score) -> int64_t { return score.GetGearSpeedCost(); }},
    {"OfflineEarningButton",
     [](ScoreManager& score) -> int64_t { return score.GetOfflineEarningCost(); }},
}};

bool IsUpgradeMenuOpen() {
    const auto* ui = Spindrel::Managers::UIManager::Instance.Get();
    return ui && ui->upMenu && ui->upMenu->activeInHierarchy();
}

const UpgradeOffer* AffordableUpgrade() {
    ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return nullptr;
    for (const UpgradeOffer& offer : kUpgradeOffers) {
        if (score->money >= static_cast<double>(offer.cost(*score))) return &offer;
    }
    return nullptr;
}

std::optional<Command> BuyUpgrade(const BotView& view) {
    const bool isBuying = IsUpgradeMenuOpen() && IsSpendingOnUpgrades(view);
    const UpgradeOffer* offer = isBuying ? AffordableUpgrade() : nullptr;
    return offer ? TapIfPressable(view, offer->buttonClass) : std::nullopt;
}

std::optional<Command> CloseUpgradeMenu(const BotView& view) {
    return IsUpgradeMenuOpen() ? TapIfPressable(view, "CloseButton") : std::nullopt;
}

std::optional<Command> OpenUpgradeMenu(const BotView& view) {
    if (!HasStarted(view) || view.game.isInMenu || !AffordableUpgrade()) return std::nullopt;
    return IsSpendingOnUpgrades(view) ? TapIfPressable(view, "UpButton") : std::nullopt;
}

// The boost buttons show only while their boost is off; an advert is watched only when the
// run's adverts play to the end and one is ready.
std::optional<Command> WatchAdvertFor(const BotView& view, const char* buttonClass) {
    if (!CanWatchAdvert(view) || !HasStarted(view) || view.game.isInMenu) return std::nullopt;
    return TapIfPressable(view, buttonClass);
}

std::optional<Command> WatchAutoClickerAdvert(const BotView& view) {
    return WatchAdvertFor(view, "AutoClickerButton");
}

std::optional<Command> WatchDoubleIncomeAdvert(const BotView& view) {
    return WatchAdvertFor(view, "x2IncomeButton");
}

}  // namespace

// Pop-ups and the upgrade menu first, since they hold the board while open; then the presses
// the tutorial waits for, and the free moves on the board, filling the train before merging, as
// a player lengthens it first; then the moves between the boards and the areas, which widen
// the board; then the adverts, a free gear before the boosts since it pays more in runs of the
// shipped values; a sale once a locked board leaves nothing else; the upgrades and a bought
// gear, after a sale that keeps room for it; last, with nothing else to do, mending a parted
// train.
const std::vector<BotAction>& BotActions() {
    static const std::vector<BotAction> actions = {
        {"claim offline earnings", ClaimOfflineEarnings},
        {"claim offer", ClaimOffer, true},
        {"turn down offer", TurnDownOffer},
        {"buy upgrade", BuyUpgrade},
        {"close upgrade menu", CloseUpgradeMenu},
        {"press for the tutorial", PressForTutorial},
        {"place waiting gear", PlaceWaitingGear},
        {"merge gears", MergeGears},
        {"move to board 2", MoveToSecondBoard},
        {"back to board 1", BackToFirstBoard},
        {"open area", OpenArea},
        {"watch area advert", WatchAreaAdvert, true},
        {"watch line advert", WatchLineAdvert, true},
        {"watch free-gear advert", WatchFreeGearAdvert, true},
        {"watch auto-clicker advert", WatchAutoClickerAdvert, true},
        {"watch double-income advert", WatchDoubleIncomeAdvert, true},
        {"sell gear", SellGear},
        {"open upgrade menu", OpenUpgradeMenu},
        {"make room", MakeRoom},
        {"buy gear", BuyGear},
        {"close train gap", CloseTrainGap},
    };
    return actions;
}

}  // namespace sim
