#pragma once

#include "engine/object.h"
#include "host/run.h"
#include "sim/host_names.h"

namespace Spindrel {
class LevelHelper;
}

namespace sim {

// --fast: the coin line stands still. Once a level root is up, its pipes' animations (whose
// throw events launch the coins) and its income clickers are switched off, so no coin body
// and none of their effects is ever made. Coins pay nothing, so play is unchanged.
class FastMode : public RunObserver {
public:
    void AfterFrame(RunContext& context) override;

private:
    engine::Handle<Spindrel::LevelHelper> stilled_;  // the level root last handled
};

}  // namespace sim
