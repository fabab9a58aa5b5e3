#include "sim/demo.h"

#include <cinttypes>

#include "sim/game_link.h"

namespace sim {
namespace {

constexpr double kLookEvery = 5;  // run seconds between looks at the money

constexpr const char* kCallNames[] = {"Event", "LevelStarted", "LevelCompleted", "Attribution"};

std::string Board(const std::vector<int>& levels) {
    std::string text;
    for (int level : levels)
        text += (text.empty() ? "" : " ") + std::to_string(level);
    return text.empty() ? "-" : text;
}

}  // namespace

std::string_view DemoScript() {
    return R"(# A new player's first minute.
at 0.5 tap ui:gearButtonSc       # buy a gear
at 1.5 drag place:0 slot:0       # put it on the train
at 3 tap ui:gearButtonSc
at 4 drag place:0 slot:1
at 6 tap ui:gearButtonSc
at 7 tap ui:gearButtonSc
at 8 drag place:0 place:1        # two equal gears merge
at 20 pause                      # the phone goes to the pocket
at 20 clock +2h
at 21 resume                     # two hours later
at 22 tap ui:OfflineEarningGetOnlyButton
at 30 restart                    # closed and opened again
at 45 quit
)";
}

void Narrator::Say(const std::string& line) {
    std::fprintf(out_, "[%7.2f s] %s\n", clock_ ? clock_->time : 0.0, line.c_str());
}

void Narrator::OnStart(RunContext& context) {
    clock_ = &context.clock;
    Say("the game scene " + context.app.world().activeScene().name() + " is up");
}

void Narrator::OnCommand(const Command& command, RunContext&) {
    Say(CommandText(command));
}

void Narrator::TellMissing(const std::string& what) {
    Say("  (nothing there: " + what + ")");
}

void Narrator::TellMoney(const GameSnapshot& game) {
    char line[160];
    std::snprintf(line, sizeof line, "money %.0f, wealth %.0f, milestone level %d, slots %s",
                  game.money, game.wealth, game.tessalyLevel, Board(game.slots).c_str());
    Say(line);
}

void Narrator::AfterFrame(RunContext& context) {
    if (context.clock.time < nextLook_) return;
    nextLook_ += kLookEvery;
    if (!IsGameScene(context.app.world())) return;
    GameSnapshot game = TakeSnapshot(context.app.world());
    if (!game.hasScore || game.money == lastMoney_) return;
    lastMoney_ = game.money;
    TellMoney(game);
}

void Narrator::OnEnd(RunContext& context) {
    GameSnapshot game = TakeSnapshot(context.app.world());
    Say("the end");
    if (game.hasScore) TellMoney(game);
}

void Narrator::Record(const platform::AnalyticsRecord& record) {
    char line[200];
    std::snprintf(line, sizeof line, "analytics %s \"%s\", level %" PRId32 ", %zu parameters",
                  kCallNames[static_cast<int>(record.call)], record.type.c_str(), record.level,
                  record.params.size());
    Say(line);
}

}  // namespace sim
