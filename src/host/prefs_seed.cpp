/*
 * Writes the members of a JSON object into the prefs store as ints, floats or strings. A first
 * pass checks every value before a second one writes, so a bad value leaves the store as it was.
 */
#include "host/prefs_seed.h"

#include <cmath>
#include <limits>

namespace host {
namespace {

bool IsStorable(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        // Unsigned JSON numbers above the signed range read as negative through int64.
        if (value.is_number_unsigned()) {
            // 2147483647 is the largest value that passes; 2147483648 would not fit the int that
            // Write reads.
            return value.get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()};
        }
        auto whole = value.get<int64_t>();
        return whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    }
    if (value.is_number_float()) {
        return std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    }
    // Booleans, null, arrays and objects are refused here.
    return value.is_string();
}

void Write(const std::string& key, const nlohmann::json& value, engine::PrefsStore& store) {
    // Relies on IsStorable having passed: the last branch takes whatever is not a number as a
    // string, and get<std::string> throws for any other type.
    if (value.is_number_integer()) {
        store.SetInt(key, value.get<int>());
    } else if (value.is_number_float()) {
        store.SetFloat(key, value.get<float>());
    } else {
        store.SetString(key, value.get<std::string>());
    }
}

}  // namespace

bool WritePrefs(const nlohmann::json& values, engine::PrefsStore& store, std::string& error) {
    for (const auto& [key, value] : values.items()) {
        if (!IsStorable(value)) {
            error = "saved value '" + key +
                    "' must be a 32-bit integer, a number in float range or a text, not " +
                    value.dump();
            return false;
        }
    }
    for (const auto& [key, value] : values.items())
        Write(key, value, store);
    store.Flush();
    return true;
}

}  // namespace host
