#pragma once

#include <optional>
#include <string_view>

namespace Spindrel::SavedKeys {

// The kind each key of the game is saved with, as the index of its type in engine::PrefValue.
enum class Kind { Int = 0, Float = 1, Text = 2 };

// The kind of a key the game saves, families included; none for a key the game does not know.
std::optional<Kind> KindOf(std::string_view key);

}  // namespace Spindrel::SavedKeys
