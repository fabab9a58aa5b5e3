#pragma once

#include <string_view>

namespace engine {

// The full name of a type, namespaces included ("Spindrel::Managers::ScoreManager"), taken
// from the compiler's own spelling of the function signature.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    auto start = pretty.find(marker) + marker.size();
    auto end = pretty.find_first_of(";]", start);
    return pretty.substr(start, end - start);
}

// The last part of a full type name, without namespaces.
constexpr std::string_view ShortTypeName(std::string_view full) {
    auto pos = full.rfind("::");
    return pos == std::string_view::npos ? full : full.substr(pos + 2);
}

}  // namespace engine
