#include "sim/fast_mode.h"

#include "coins/income_clicker.h"
#include "coins/piggy_pipe.h"
#include "coins/pipe.h"
#include "engine/game_object.h"
#include "engine/visual/animator.h"
#include "game/level_helper.h"

namespace sim {
namespace {

void StillAnimators(engine::GameObject& object) {
    for (engine::Animator* animator : object.GetComponents<engine::Animator>()) {
        animator->SetEnabled(false);
    }
}

template <class Spout>
void StillSpouts(engine::World& world) {
    for (Spout* spout : world.FindObjectsOfType<Spout>(true)) {
        StillAnimators(spout->gameObject());
        spout->SetEnabled(false);
    }
}

}  // namespace

// Checked after every frame since the level root is made on the scene's first frame, and
// anew after each scene load; a live handle makes the check cheap.
void FastMode::AfterFrame(RunContext& context) {
    if (stilled_) return;
    engine::World& world = context.app.world();
    auto* level = world.FindObjectOfType<Spindrel::LevelHelper>(true);
    if (!level) return;
    StillSpouts<Spindrel::Pipe>(world);
    StillSpouts<Spindrel::PiggyPipe>(world);
    for (auto* clicker : world.FindObjectsOfType<Spindrel::IncomeClicker>(true)) {
        clicker->SetEnabled(false);
    }
    stilled_ = level;
}

}  // namespace sim
