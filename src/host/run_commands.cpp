/*
 * Carries out one script command when Run::Play finds it due. Execute picks the handler from a
 * table by the verb's number; pointer verbs and typing are queued for the pointer, which
 * Run::Frame drives, and the others act at once on the app or the services. Observers hear of a
 * command after its handler has run, even when it failed.
 */
#include <array>

#include "host/run.h"

namespace host {
namespace {

using Handler = std::string (*)(const Command& command, App& app, RunServices& services,
                                PointerPlayer& pointer);

std::string Pointer(const Command& command, App& app, RunServices&, PointerPlayer& pointer) {
    // A game that closed by itself cannot take the pointer or the keyboard any more.
    if (app.state() != AppState::Running) {
        return "line " + std::to_string(command.line) + ": '" +
               std::string(VerbName(command.verb)) + "' but the game has closed";
    }
    pointer.Queue(command);
    return {};
}

std::string Pause(const Command&, App& app, RunServices&, PointerPlayer&) {
    app.Pause();
    return {};
}

std::string Resume(const Command&, App& app, RunServices&, PointerPlayer&) {
    app.Resume();
    return {};
}

std::string Quit(const Command&, App& app, RunServices&, PointerPlayer& pointer) {
    app.Quit();
    pointer.Clear();
    return {};
}

std::string Restart(const Command& command, App& app, RunServices&, PointerPlayer& pointer) {
    // Cleared before the launch, so that input queued for the old session does not reach the new
    // one.
    pointer.Clear();
    // Unlike the start of Play, nothing waits for the game scene here: the new splash runs on the
    // run's clock.
    std::string error = app.Launch();
    return error.empty() ? error : "line " + std::to_string(command.line) + ": restart: " + error;
}

std::string Clock(const Command& command, App& app, RunServices&, PointerPlayer&) {
    app.MoveClock(command.clockMicros);
    return {};
}

std::string Ads(const Command& command, App&, RunServices& services, PointerPlayer&) {
    services.SetAdResult(command.ads);
    return {};
}

std::string Remote(const Command& command, App&, RunServices& services, PointerPlayer&) {
    services.remote.Set(command.key, command.value);
    return {};
}

// By Verb, in its order.
constexpr std::array<Handler, 13> kHandlers = {
    Pointer, Pointer, Pointer, Pointer, Pointer, Pause,   Resume,
    Quit,    Restart, Clock,   Ads,     Remote,  Pointer,
};

// Type is number 12, so the table needs 13 rows. Only the length is checked; the order of the rows
// must be kept by hand.
static_assert(static_cast<std::size_t>(Verb::Type) + 1 == kHandlers.size());

}  // namespace

std::string Run::Execute(const Command& command) {
    std::string error =
        kHandlers[static_cast<std::size_t>(command.verb)](command, app_, services_, pointer_);
    RunContext context = Context();
    for (RunObserver* observer : observers_)
        observer->OnCommand(command, context);
    return error;
}

}  // namespace host
