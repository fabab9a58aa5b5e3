#pragma once

#include "board/drop_rules.h"

namespace Spindrel {

class OutsideGear;

// The marker update of a held gear: looks straight down from the gear for a slot, keeps that
// slot and the gear in it as the drop targets, and shows the marker on the slot in the colour
// of the drop it would make (on the board under the gear when there is no slot).
void AssignPreviewPosition(OutsideGear& gear);

// Gives the marker the material of `look`, unless it shows that one already.
void ShowMarkerLook(OutsideGear& gear, MarkerLook look);

// Merging rules for `gear` from the remote switch and the score manager's level limit.
MergeRules MergeRulesFor(const OutsideGear& gear);

}  // namespace Spindrel
