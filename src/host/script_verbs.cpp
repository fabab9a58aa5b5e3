/*
 * Holds the table of verbs that the script reader works from: name, allowed argument counts, usage
 * text and a function that reads the arguments. ReadCommand finds a row by name, checks the count
 * and only then calls the reader, which fills in the fields of the command its verb uses. InfoOf
 * goes the other way, from a verb to its row, when a message needs the name.
 */
#include "host/script_verbs.h"

#include "engine/ui/utf8.h"
#include "host/duration.h"
#include "host/number_text.h"

namespace host {
namespace {

constexpr double kMaxDragSeconds = 60;

bool NoArguments(const std::vector<Token>&, Command&, std::string&) {
    return true;
}

bool ReadTargetAt(const Token& token, Target& out, std::string& error) {
    std::optional<Target> target = ParseTarget(token.text, error);
    // On a fault the command's target keeps its old value and ParseTarget has set the error.
    if (target) out = *target;
    return target.has_value();
}

bool OneTarget(const std::vector<Token>& args, Command& command, std::string& error) {
    return ReadTargetAt(args[0], command.from, error);
}

bool DragArguments(const std::vector<Token>& args, Command& command, std::string& error) {
    if (!ReadTargetAt(args[0], command.from, error)) return false;
    if (!ReadTargetAt(args[1], command.to, error)) return false;
    // Without a third argument the length stays at the default in Command, 0.3 seconds.
    if (args.size() < 3) return true;
    std::optional<double> seconds = ReadNumber(args[2].text);
    // 0 is refused and 60 is accepted.
    if (!seconds || *seconds <= 0 || *seconds > kMaxDragSeconds) {
        error = "drag time '" + args[2].text + "' is not a number of seconds above 0 and up to 60";
        return false;
    }
    command.seconds = *seconds;
    return true;
}

bool ClockArgument(const std::vector<Token>& args, Command& command, std::string& error) {
    std::optional<int64_t> micros = ParseDuration(args[0].text, error);
    if (micros) command.clockMicros = *micros;
    return micros.has_value();
}

bool AdsArgument(const std::vector<Token>& args, Command& command, std::string& error) {
    if (!IsAdResult(args[0].text)) {
        error = "advert result '" + args[0].text +
                "' is none of finished, skipped, failed, unavailable";
        return false;
    }
    command.ads = args[0].text;
    return true;
}

// Quoted values are texts; true and false booleans; numbers numbers; anything else a text.
nlohmann::json RemoteValue(const Token& token) {
    // Tested first, so that "5" and "true" in quotes stay texts; one quoted part is enough to make
    // the whole token a text.
    if (token.isQuoted) return token.text;
    if (token.text == "true") return true;
    if (token.text == "false") return false;
    // Integers go before other numbers, so 5 is stored as a JSON integer and only something like
    // 5.5 as a floating-point number.
    if (std::optional<int64_t> whole = ReadInteger(token.text)) return *whole;
    if (std::optional<double> number = ReadNumber(token.text)) return *number;
    return token.text;
}

bool RemoteArguments(const std::vector<Token>& args, Command& command, std::string& error) {
    // A key can be empty only when written as "", since blanks alone make no token.
    if (args[0].text.empty()) {
        error = "remote key is empty";
        return false;
    }
    command.key = args[0].text;
    command.value = RemoteValue(args[1]);
    return true;
}

bool TextArgument(const std::vector<Token>& args, Command& command, std::string& error) {
    const std::string& text = args[0].text;
    // Steps over one UTF-8 character at a time, two bytes for é, and stops at the first bytes that
    // form none. An empty text has nothing to check and is accepted.
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t bytes = engine::Utf8SequenceLength(rest);
        if (bytes == 0) {
            error = "text to type is not valid UTF-8";
            return false;
        }
        rest.remove_prefix(bytes);
    }
    command.text = text;
    return true;
}

}  // namespace

const std::vector<VerbInfo>& Verbs() {
    // Built on the first call and not changed afterwards, so the pointers and references to rows
    // that FindVerb and InfoOf return stay valid. Both search by value, so the rows need not
    // follow the order of Verb; their order shows in the list of verbs that an unknown one is
    // answered with.
    static const std::vector<VerbInfo> verbs = {
        {"tap", Verb::Tap, 1, 1, "TARGET", OneTarget},
        {"press", Verb::Press, 1, 1, "TARGET", OneTarget},
        {"move", Verb::Move, 1, 1, "TARGET", OneTarget},
        {"release", Verb::Release, 0, 0, "", NoArguments},
        {"drag", Verb::Drag, 2, 3, "FROM TO [SECONDS]", DragArguments},
        {"pause", Verb::Pause, 0, 0, "", NoArguments},
        {"resume", Verb::Resume, 0, 0, "", NoArguments},
        {"quit", Verb::Quit, 0, 0, "", NoArguments},
        {"restart", Verb::Restart, 0, 0, "", NoArguments},
        {"clock", Verb::Clock, 1, 1, "+DURATION|-DURATION", ClockArgument},
        {"ads", Verb::Ads, 1, 1, "finished|skipped|failed|unavailable", AdsArgument},
        {"remote", Verb::Remote, 2, 2, "KEY VALUE", RemoteArguments},
        {"type", Verb::Type, 1, 1, "TEXT", TextArgument},
    };
    return verbs;
}

const VerbInfo* FindVerb(std::string_view name) {
    for (const VerbInfo& info : Verbs()) {
        // The match is exact, so "Tap" is not found.
        if (info.name == name) return &info;
    }
    return nullptr;
}

const VerbInfo& InfoOf(Verb verb) {
    for (const VerbInfo& info : Verbs()) {
        if (info.verb == verb) return info;
    }
    // Reached only for a verb without a row, which would then be called "tap"; a new Verb needs a
    // row above.
    return Verbs().front();
}

}  // namespace host
