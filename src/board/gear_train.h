#pragma once

namespace Spindrel {

class MainGear;
class OutsideGear;

// The turning step of a gear train. A step started on one gear turns it 45 degrees, pays its
// income and passes on to every meshing gear in the opposite direction, depth first. A gear
// that is already turning neither turns again nor passes the step on, so each gear of a
// connected train turns and pays once per step.

// One step of `gear` and, through it, of its train, driven by `mainGear`; `value` set turns
// +45 degrees. Nothing happens while the gear turns, is inactive or is merging.
void StartRotate(OutsideGear& gear, bool value, bool willNotSpawn, MainGear& mainGear);
// Pays one step of `gear`: its level's income, raised by the income upgrade, its multiplier
// line and double income.
void GiveMoney(OutsideGear& gear);
// The tap boost shortens the steps by a factor of 1.4.
void CalculateRotateTime(OutsideGear& gear);
// Remembers `mainGear` as one that drives `gear`.
void AddMainGear(OutsideGear& gear, MainGear& mainGear);
// Ends at once the turn still running on `gear` and on every gear of its train that still
// turns, so that a new step can start.
void FinishTurn(OutsideGear& gear);

}  // namespace Spindrel
