#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Names of the 32 object layers, as assets/project.json gives them. Only layer 0, "Default",
// has a name until the project settings are loaded.
class LayerNames {
public:
    static constexpr int kCount = 32;

    // Drops every name but "Default".
    static void Reset();
    static void Set(int layer, std::string name);
    // The layer of that name, or -1.
    static int ToLayer(std::string_view name);
    // Empty for a layer without a name or out of range.
    static const std::string& ToName(int layer);
};

// The tags scene files may give objects. Until a list is set every tag is allowed; "Untagged"
// always is.
class TagNames {
public:
    static void Set(std::vector<std::string> tags);
    static bool IsKnown(std::string_view tag);
};

}  // namespace engine
