#pragma once

#include "engine/math.h"

namespace Spindrel {

// What a slot holds, seen from a held gear.
enum class Occupant { None, Self, Equal, Different };

// Colour of the drop marker; Unchanged keeps the one it shows.
enum class MarkerLook { Unchanged, Default, Accepted, Refused };

// Whether equal gears may merge in a slot: merging stops at the level limit, and in-game slots
// merge only with board merging switched on.
struct MergeRules {
    bool isBoardMerge = false;
    bool isBelowLimit = false;  // the held gear's level is below the merge limit
};

// The slot under a held gear.
struct SlotView {
    bool isLocked = false;
    bool isPlace = false;  // a waiting slot; otherwise an in-game slot
    Occupant occupant = Occupant::None;
};

// What the marker update keeps of a slot under the held gear.
struct MarkerTarget {
    enum class Gear { None, Occupant, Unchanged };
    bool isSlotTarget = false;  // the slot becomes the target; otherwise there is none
    Gear gear = Gear::None;
    MarkerLook look = MarkerLook::Default;
};

MarkerTarget DecideMarker(const SlotView& slot, MergeRules rules);

enum class DropAction {
    GoHome,
    GoHomeAndReindex,
    Merge,  // move into the target slot, then absorb its gear
    Place,  // move into the empty target slot
};

// The targets the marker update left, checked against the board at release.
struct DropView {
    bool hasSlot = false;
    bool isPlace = false;
    Occupant target = Occupant::None;  // the target gear left by the marker update
    // The slot no longer holds what the marker saw: the target gear left it, or a gear came
    // into the slot that was empty.
    bool isStale = false;
};

DropAction DecideDrop(const DropView& drop, MergeRules rules);

// A held gear follows the finger once it has moved strictly farther than a hundredth of the
// screen width (whole pixels) from the press point.
bool IsSwerve(engine::Vec3 moveFactor, int screenWidth);

}  // namespace Spindrel
