/*
 * Supplies a fixed script of a first session and a narrator that prints a run to the given stream.
 * OnStart keeps a pointer to the run's clock, which Say uses to stamp each line. AfterFrame looks
 * at the money at intervals and prints it on a change, while OnEnd prints it once more regardless.
 */
#include "sim/demo.h"

#include <cinttypes>

#include "host/game_link.h"
#include "sim/host_names.h"

namespace sim {
namespace {

constexpr double kLookEvery = 5;  // run seconds between looks at the money

// Record indexes this by the numeric value of record.call, so the order must match that enum and a
// new value needs a name here.
constexpr const char* kCallNames[] = {"Event", "LevelStarted", "LevelCompleted", "Attribution"};

// Levels {1, 0, 3} become "1 0 3"; an empty list becomes "-" so the field is not left blank.
std::string Board(const std::vector<int>& levels) {
    std::string text;
    for (int level : levels) {
        if (!text.empty()) text += ' ';
        text += std::to_string(level);
    }
    return text.empty() ? "-" : text;
}

}  // namespace

// The view points into a string literal, which lives as long as the program, so callers may keep
// it.
std::string_view DemoScript() {
    return R"(# A new player's first minute, led by the tutorial.
at 0.5 tap ui:gearButtonSc       # the first gear is free
at 1.5 drag place:0 slot:0       # put it on the train
at 3 tap ui:mainGear             # tap to earn: each tap speeds the train up
at 4 tap ui:mainGear
at 5 tap ui:mainGear
at 6 tap ui:mainGear
at 7 tap ui:mainGear
at 8 tap ui:mainGear
at 9 tap ui:mainGear
at 10 tap ui:mainGear
at 11 tap ui:mainGear
at 12 tap ui:mainGear
at 13 tap ui:mainGear
at 14 tap ui:mainGear
at 15 tap ui:mainGear
at 16 tap ui:mainGear
at 17 tap ui:mainGear
at 18 tap ui:mainGear
at 24 tap ui:gearButtonSc        # a second gear (the seeded draw puts it in waiting slot 0)
at 25 drag slot:0 place:0        # two equal gears merge
at 26.5 drag place:0 slot:0      # the merged gear goes back on the train
at 28 tap ui:mainGear            # six taps end the tutorial
at 28.5 tap ui:mainGear
at 29 tap ui:mainGear
at 29.5 tap ui:mainGear
at 30 tap ui:mainGear
at 30.5 tap ui:mainGear
at 34 pause                      # the phone goes to the pocket
at 34 clock +2h
at 35 resume                     # two hours later
at 40 tap ui:OfflineEarningGetOnlyButton   # the take-only button shows after a few seconds
at 44 restart                    # closed and opened again
at 59 quit
)";
}

// Lines said before OnStart have no clock yet and are stamped 0.00.
void Narrator::Say(const std::string& line) {
    std::fprintf(out_, "[%7.2f s] %s\n", clock_ ? clock_->time : 0.0, line.c_str());
}

void Narrator::OnStart(RunContext& context) {
    // The address is kept, not a copy, so later lines show the current time; the clock must
    // outlive the last line said.
    clock_ = &context.clock;
    Say("the game scene " + context.app.world().activeScene().name() + " is up");
}

void Narrator::OnCommand(const Command& command, RunContext&) {
    Say(CommandText(command));
}

void Narrator::TellMissing(const std::string& what) {
    Say("  (nothing there: " + what + ')');
}

void Narrator::TellMoney(const GameSnapshot& game) {
    char line[160];
    // snprintf cuts a longer text to 159 characters and still terminates it.
    std::snprintf(line, sizeof line, "money %.0f, wealth %.0f, milestone level %d, slots %s",
                  game.money, game.wealth, game.tessalyLevel, Board(game.slots).c_str());
    Say(line);
}

void Narrator::AfterFrame(RunContext& context) {
    if (context.clock.time < nextLook_) return;
    // The step is added to the planned time, not to the clock, so looks stay on multiples of 5.
    // After a jump from 4 to 12 seconds, the looks due at 5 and 10 fall on successive frames. It
    // also advances before the scene check, so a look outside the game scene is dropped, not
    // postponed.
    nextLook_ += kLookEvery;
    if (!IsGameScene(context.app.world())) return;
    GameSnapshot game = TakeSnapshot(context.app.world());
    // lastMoney_ starts at -1, so a first balance of 0 still counts as a change and is printed.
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
