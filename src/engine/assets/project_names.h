#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The tags scene files may give objects. Until a list is set every tag is allowed; "Untagged"
// always is.
class TagNames {
public:
    static void Set(std::vector<std::string> tags);
    static bool IsKnown(std::string_view tag);
};

}  // namespace engine
