#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "host/ad_settings.h"
#include "host/game_snapshot.h"
#include "host/run.h"
#include "host/script.h"
#include "host/targets.h"
#include "sim/host_names.h"

namespace sim {

// What the bot sees when it decides.
struct BotView {
    engine::World& world;
    const GameSnapshot& game;
    const TargetIndex& targets;  // taken for this look
    const AdSettings& ads;
    bool isAdvertDue = true;  // the bot has waited long enough since its last advert
};

// One thing the bot may do: the command to play now, or none when it does not apply.
struct BotAction {
    const char* name = "";
    std::optional<Command> (*plan)(const BotView& view) = nullptr;
    bool isAdvert = false;  // playing it starts an advert
};

// The bot's actions, the one it prefers first; in bot_actions.cpp.
const std::vector<BotAction>& BotActions();

// Plays like a sensible player: every few frames of the game scene, when the pointer is idle,
// it looks at the game and plays the first action that applies, through the same targets and
// pointer a script uses. Like a player, it starts at most one advert a minute.
class Bot : public RunObserver {
public:
    explicit Bot(int framesPerLook) : framesPerLook_(framesPerLook) {}

    void BeforeFrame(RunContext& context) override;

    // How often each action was played; the report's "bot" object.
    const std::map<std::string, int>& counts() const { return counts_; }

private:
    int framesPerLook_;
    int framesToLook_ = 0;
    double nextAdvertTime_ = 0;  // run seconds
    std::map<std::string, int> counts_;
};

}  // namespace sim
