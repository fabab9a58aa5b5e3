#include "sim/bot.h"

#include "sim/game_link.h"

namespace sim {

void Bot::BeforeFrame(RunContext& context) {
    if (--framesToLook_ > 0) return;
    framesToLook_ = framesPerLook_;
    App& app = context.app;
    if (app.state() != AppState::Running || !context.pointer.IsIdle()) return;
    if (!IsGameScene(app.world())) return;
    GameSnapshot game = TakeSnapshot(app.world());
    BotView view{app.world(), game, context.services.ads};
    for (const BotAction& action : BotActions()) {
        std::optional<Command> command = action.plan(view);
        if (!command) continue;
        command->at = context.clock.time;
        context.pointer.Queue(*command);
        ++counts_[action.name];
        return;
    }
}

}  // namespace sim
