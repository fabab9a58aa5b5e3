#pragma once

#include <vector>

#include "engine/object.h"

namespace Spindrel {

class OutsideGear;

// When a main gear catches the gears its teeth reach. A gear is caught when a tooth first
// enters its trigger volume, and again each time the main gear has turned a full turn further,
// for as long as a tooth is in its volume or has passed through it during that turn.
class GearReach {
public:
    using GearList = std::vector<engine::Handle<OutsideGear>>;

    // A tooth entered the gear's volume; true when that catches a gear that was out of reach.
    bool Enter(OutsideGear& gear);
    void Exit(OutsideGear& gear);
    // The main gear turned by `degrees`: the gears caught in it, a gear once for each full turn
    // it completed. Gears that went out of reach are forgotten.
    const GearList& Turn(float degrees);

private:
    struct Entry {
        engine::Handle<OutsideGear> gear;
        int touches = 0;        // teeth in the gear's volume now
        bool isPassed = false;  // a tooth entered it since its last catch
        float turned = 0;       // degrees since its last catch
    };

    // Catches the entry once for each full turn in `turned`; false once it is out of reach.
    bool CatchTurns(Entry& entry);

    std::vector<Entry> _entries;
    GearList _caught;
};

}  // namespace Spindrel
