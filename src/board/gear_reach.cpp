/*
 * Keeps one entry for each gear in reach, with its tooth count and the degrees turned since its
 * last catch. Enter and Exit adjust the entries, while Turn advances them and removes the expired
 * ones.
 */
#include "board/gear_reach.h"

#include <algorithm>

#include "board/outside_gear.h"

namespace Spindrel {
namespace {

constexpr float kDegreesPerTurn = 360;

}  // namespace

bool GearReach::Enter(OutsideGear& gear) {
    const engine::Handle<OutsideGear> handle(&gear);
    const auto entry = std::ranges::find(_entries, handle, &Entry::gear);
    if (entry == _entries.end()) {
        _entries.push_back({handle, 1, false, 0});
        return true;
    }
    ++entry->touches;
    entry->isPassed = true;
    return false;
}

void GearReach::Exit(OutsideGear& gear) {
    const auto entry =
        std::ranges::find(_entries, engine::Handle<OutsideGear>(&gear), &Entry::gear);
    // The entry outlives its last tooth until the turn is full, so a tooth coming back before then
    // is no new catch.
    if (entry != _entries.end() && entry->touches > 0) --entry->touches;
}

const GearReach::GearList& GearReach::Turn(float degrees) {
    // The returned list is this member, so the next call overwrites it.
    _caught.clear();
    for (Entry& entry : _entries) {
        entry.turned += degrees;
        if (!CatchTurns(entry)) entry.gear = nullptr;
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.gear; });
    return _caught;
}

bool GearReach::CatchTurns(Entry& entry) {
    // The remainder carries over: 350 degrees plus 20 makes one catch and leaves 10.
    while (entry.turned >= kDegreesPerTurn) {
        if (!entry.gear || (entry.touches == 0 && !entry.isPassed)) return false;
        _caught.push_back(entry.gear);
        entry.isPassed = false;
        entry.turned -= kDegreesPerTurn;
    }
    return true;
}

}  // namespace Spindrel
