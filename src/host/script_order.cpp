/*
 * Checks, while a script is read, that each command fits the state the earlier ones left the app
 * in. RuleOf tells where a verb may run and what follows; Advance applies that to the state its
 * caller carries from line to line.
 */
#include "host/script_order.h"

#include <array>

namespace host {
namespace {

// Which states a verb may run in, and where it leaves the app.
struct Rule {
    // Indexed by the number of the AppState, as kWhy is, so all three must keep the same order.
    std::array<bool, 3> isAllowedIn;  // Running, Paused, Closed
    std::optional<AppState> next;     // none: unchanged
};

Rule RuleOf(Verb verb) {
    switch (verb) {
        case Verb::Tap:
        case Verb::Press:
        case Verb::Move:
        case Verb::Release:
        case Verb::Drag:
        case Verb::Type:
            return {{true, false, false}, std::nullopt};
        case Verb::Pause:
            return {{true, false, false}, AppState::Paused};
        case Verb::Resume:
            return {{false, true, false}, AppState::Running};
        case Verb::Quit:
            return {{true, true, false}, AppState::Closed};
        case Verb::Restart:
            return {{true, true, true}, AppState::Running};
        case Verb::Clock:
        case Verb::Ads:
        case Verb::Remote:
            return {{true, true, true}, std::nullopt};
    }
    return {{true, true, true}, std::nullopt};
}

constexpr std::array<const char*, 3> kWhy = {
    "while the app is running",
    "while the app is paused (resume it first)",
    "after the app was quit (restart it first)",
};

}  // namespace

bool Advance(AppState& state, const Command& command, std::string& error) {
    Rule rule = RuleOf(command.verb);
    auto at = static_cast<std::size_t>(state);
    // After a pause the state is 1, and a tap has false there: the state stays as it was and the
    // error names the tap and the pause.
    if (!rule.isAllowedIn[at]) {
        error = '\'' + std::string(VerbName(command.verb)) + "' cannot come " + kWhy[at];
        return false;
    }
    if (rule.next) state = *rule.next;
    return true;
}

}  // namespace host
