#include "engine/assets/project_names.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

std::array<std::string, LayerNames::kCount>& Layers() {
    static std::array<std::string, LayerNames::kCount> names{"Default"};
    return names;
}

std::vector<std::string>& Tags() {
    static std::vector<std::string> tags;
    return tags;
}

}  // namespace

void LayerNames::Reset() {
    Layers().fill({});
    Layers()[0] = "Default";
}

void LayerNames::Set(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Layers()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerNames::ToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Layers();
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

const std::string& LayerNames::ToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? Layers()[static_cast<std::size_t>(layer)] : none;
}

void TagNames::Set(std::vector<std::string> tags) { Tags() = std::move(tags); }

bool TagNames::IsKnown(std::string_view tag) {
    const auto& tags = Tags();
    return tags.empty() || tag == "Untagged" ||
           std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace engine
