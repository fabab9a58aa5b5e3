#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace Spindrel {

// The parameter bag of an analytics call: entries in the order their keys were first set.
class Params {
public:
    using Entry = std::pair<std::string, platform::ParamValue>;

    static Params New() { return {}; }

    // Stores the value under `key`, replacing an earlier value in its place; returns this bag.
    Params& Set(std::string_view key, std::string_view value);
    Params& Set(std::string_view key, int32_t value);
    Params& Set(std::string_view key, double value);

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    Params& Put(std::string_view key, platform::ParamValue value);

    std::vector<Entry> _entries;
};

}  // namespace Spindrel
