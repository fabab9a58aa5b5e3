/*
 * Keeps preferences in a map from key to variant, so a value's kind is stored with it. The getters
 * go through Find, which gives null for a missing key or another kind, while Set tells its caller
 * whether anything changed.
 */
#include "platform/pref_table.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace platform {
namespace {

// Floats compare by bits, so that -0 replaces 0 and a NaN counts as a change once only.
bool SameValue(const engine::PrefValue& a, const engine::PrefValue& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    if (fa && fb) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(*fb);
    // Variants of different kinds are unequal, so writing int 1 over float 1 counts as a change.
    return a == b;
}

}  // namespace

int PrefTable::GetInt(std::string_view key, int def) const {
    const int* value = Find<int>(key);
    return value ? *value : def;
}

float PrefTable::GetFloat(std::string_view key, float def) const {
    const float* value = Find<float>(key);
    return value ? *value : def;
}

std::string PrefTable::GetString(std::string_view key, std::string_view def) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(def);
}

PrefTable::Row* PrefTable::Set(std::string_view key, engine::PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return &*values_.emplace(std::string(key), Slot{std::move(value)}).first;
    }
    if (SameValue(it->second.value, value)) return nullptr;
    // Only the value is replaced; the row keeps its isMarked and its address, so row pointers from
    // earlier calls stay valid.
    it->second.value = std::move(value);
    return &*it;
}

std::vector<engine::PrefEntry> PrefTable::Entries() const {
    std::vector<engine::PrefEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, slot] : values_) {
        entries.push_back({key, slot.value});
    }
    return entries;
}

}  // namespace platform
