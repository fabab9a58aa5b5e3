#pragma once

#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

#include "engine/random.h"

namespace Core::Utility {

// Generic operations on collections. Random picks draw from engine::Random, so a seeded run
// picks the same items again.
struct CollectionHelper {
    // A uniformly drawn item; none for an empty collection.
    template <std::ranges::forward_range Range>
    static auto GetRandomItem(const Range& items) {
        return GetRandomItem(items, [](const auto&) { return true; });
    }

    // A uniformly drawn item among those that meet `predicate`; none when no item does.
    template <std::ranges::forward_range Range, class Predicate>
    static auto GetRandomItem(const Range& items, Predicate predicate)
        -> std::optional<std::ranges::range_value_t<Range>> {
        std::vector<const std::ranges::range_value_t<Range>*> kept;
        for (const auto& item : items) {
            if (predicate(item)) kept.push_back(&item);
        }
        if (kept.empty()) return std::nullopt;
        return *kept[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(kept.size())))];
    }

    // Calls `action` on every item in order; an empty action does nothing.
    template <std::ranges::range Range, class Action>
    static void ForEach(Range&& items, Action&& action) {
        if constexpr (std::is_constructible_v<bool, Action&>) {
            if (!static_cast<bool>(action)) return;
        }
        for (auto&& item : items) {
            action(item);
        }
    }
};

}  // namespace Core::Utility
