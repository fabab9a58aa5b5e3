/*
 * Turns each look at the running game into at most one queued command, taken from the first action
 * whose plan yields one.
 */
#include "sim/bot.h"

#include "host/game_link.h"
#include "sim/host_names.h"

namespace sim {
namespace {

constexpr double kSecondsBetweenAdverts = 60;

}  // namespace

void Bot::BeforeFrame(RunContext& context) {
    if (--framesToLook_ > 0) return;
    // Reset before the checks below, so a look that finds the pointer busy still waits a full
    // interval; with 3 frames per look, calls 1, 4 and 7 look.
    framesToLook_ = framesPerLook_;
    App& app = context.app;
    if (app.state() != AppState::Running || !context.pointer.IsIdle()) return;
    if (!IsGameScene(app.world())) return;
    const GameSnapshot game = TakeSnapshot(app.world());
    const TargetIndex targets = TargetIndex::Take(app.world(), game.currentLevel);
    const double now = context.clock.time;
    BotView view{app.world(), game, targets, context.services.ads, now >= nextAdvertTime_};
    for (const BotAction& action : BotActions()) {
        std::optional<Command> command = action.plan(view);
        if (!command) continue;
        command->at = now;
        context.pointer.Queue(*command);
        ++counts_[action.name];
        // The wait runs from queueing the command, not from the advert's end.
        if (action.isAdvert) nextAdvertTime_ = now + kSecondsBetweenAdverts;
        return;
    }
}

}  // namespace sim
