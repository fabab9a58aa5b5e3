#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs.h"

namespace platform {

// The in-memory semantics every preferences store shares: a read of a missing key, or of a
// key written with another kind, gives the default; a write replaces value and kind.
class PrefTable {
public:
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    std::string GetString(std::string_view key, std::string_view def) const;
    bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

    // A stored value with a mark its store may use to note it once per frame.
    struct Slot {
        engine::PrefValue value;
        bool isMarked = false;
    };
    // Rows live as long as the table, and a key is never removed or changed.
    using Row = std::pair<const std::string, Slot>;

    // The row written, or null when the write left value and kind exactly as they were.
    Row* Set(std::string_view key, engine::PrefValue value);

    std::vector<engine::PrefEntry> Entries() const;

private:
    template <class T>
    const T* Find(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second.value);
    }

    std::map<std::string, Slot, std::less<>> values_;
};

}  // namespace platform
