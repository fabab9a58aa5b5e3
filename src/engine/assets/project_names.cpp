/*
 * Holds the project's tags in one function-local list, which Set replaces whole and IsKnown
 * searches by exact, case-sensitive match.
 */
#include "engine/assets/project_names.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& Tags() {
    static std::vector<std::string> tags;
    return tags;
}

}  // namespace

void TagNames::Set(std::vector<std::string> tags) {
    Tags() = std::move(tags);
}

bool TagNames::IsKnown(std::string_view tag) {
    const auto& tags = Tags();
    return tags.empty() || tag == "Untagged" ||
           std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace engine
