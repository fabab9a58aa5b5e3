/*
 * Collects named parameters, each key at most once: the typed Set overloads all go through Put,
 * which replaces or appends.
 */
#include "services/params.h"

#include <algorithm>

namespace Spindrel {

Params& Params::Set(std::string_view key, std::string_view value) {
    return Put(key, std::string(value));
}

Params& Params::Set(std::string_view key, int32_t value) {
    return Put(key, value);
}

Params& Params::Set(std::string_view key, double value) {
    return Put(key, value);
}

Params& Params::Put(std::string_view key, platform::ParamValue value) {
    // A key set again keeps its first position: a=1, b=2, a=3 leaves a=3, b=2.
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [key](const Entry& entry) { return entry.first == key; });
    if (it == _entries.end()) {
        _entries.emplace_back(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    return *this;
}

}  // namespace Spindrel
