#pragma once

namespace Spindrel {

class OutsideGear;

// The release of a held gear: the drop decision when it followed the finger, then its shadow,
// size and hidden marker come back and the board snapshot and turning trains are refreshed.
void Place(OutsideGear& gear, bool isSwerve);

// Merges the gear into an equal one, moves it into an empty slot or sends it home, from the
// targets of the last marker update checked against the board as it is now. No new press is
// taken until the gear has arrived.
void AssignNewPositionAndIndex(OutsideGear& gear);

}  // namespace Spindrel
