/*
 * Decides what a held gear's marker shows and what its release does, as pure functions of the
 * views and rules passed in. DecideMarker and DecideDrop share the same merge test, so an accepted
 * marker over an equal gear leads to a merge if the board and rules stay the same.
 */
#include "board/drop_rules.h"

namespace Spindrel {
namespace {

bool MayMerge(bool isPlace, MergeRules rules) {
    // Waiting slots merge whatever the board switch says; the callers add the level limit.
    return isPlace || rules.isBoardMerge;
}

}  // namespace

MarkerTarget DecideMarker(const SlotView& slot, MergeRules rules) {
    using Gear = MarkerTarget::Gear;
    // The lock comes before the occupant, so even an empty locked slot is refused and is no
    // target.
    if (slot.isLocked) return {false, Gear::None, MarkerLook::Refused};
    switch (slot.occupant) {
        case Occupant::None:
            return {true, Gear::None, MarkerLook::Accepted};
        case Occupant::Self:
            return {true, Gear::Unchanged, MarkerLook::Unchanged};
        case Occupant::Different:
            return {true, Gear::Occupant, MarkerLook::Refused};
        case Occupant::Equal:
            break;
    }
    const bool isAccepted = MayMerge(slot.isPlace, rules) && rules.isBelowLimit;
    return {true, Gear::Occupant, isAccepted ? MarkerLook::Accepted : MarkerLook::Refused};
}

DropAction DecideDrop(const DropView& drop, MergeRules rules) {
    // Staleness is checked first because the occupant below is what the marker saw, which may no
    // longer hold.
    if (!drop.hasSlot || drop.isStale) return DropAction::GoHome;
    switch (drop.target) {
        case Occupant::None:
        case Occupant::Self:
            return DropAction::Place;
        case Occupant::Different:
            return DropAction::GoHomeAndReindex;
        case Occupant::Equal:
            break;
    }
    const bool isMerge = MayMerge(drop.isPlace, rules) && rules.isBelowLimit;
    return isMerge ? DropAction::Merge : DropAction::GoHomeAndReindex;
}

bool IsSwerve(engine::Vec3 moveFactor, int screenWidth) {
    // Integer division drops the rest: a width of 1080 gives 10, so a move of 10 is no swerve and
    // 10.5 is. Below 100 pixels the threshold is 0 and any movement counts.
    const int threshold = screenWidth / 100;  // whole pixels
    return moveFactor.Length() > static_cast<float>(threshold);
}

}  // namespace Spindrel
