#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/script.h"
#include "host/script_tokens.h"

namespace host {

// Reads the arguments of one verb into `command`; false, with `error` set, when they are
// wrong. Argument counts are checked before.
using ArgumentReader = bool (*)(const std::vector<Token>& args, Command& command,
                                std::string& error);

struct VerbInfo {
    std::string_view name;
    Verb verb;
    std::size_t minArgs;
    std::size_t maxArgs;
    std::string_view usage;  // the arguments as the help shows them
    ArgumentReader read;
};

const std::vector<VerbInfo>& Verbs();
const VerbInfo* FindVerb(std::string_view name);
const VerbInfo& InfoOf(Verb verb);

}  // namespace host
