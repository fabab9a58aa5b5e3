#include "app/gear_outline.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace app {
namespace {

constexpr float kTipRadius = 0.5f;
constexpr float kRootRadius = 0.4f;
constexpr int kMinTeeth = 3;
constexpr int kMaxTeeth = 64;

// Where along one tooth's share of the circle its four corners lie, and at which radius.
struct ToothCorner {
    float share;
    float radius;
};
constexpr ToothCorner kTooth[] = {
    {0.0f, kRootRadius}, {0.15f, kTipRadius}, {0.45f, kTipRadius}, {0.6f, kRootRadius}};

}  // namespace

int GearTeeth(std::string_view meshKind) {
    std::size_t start = meshKind.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(meshKind[start - 1])))
        --start;
    const char* last = meshKind.data() + meshKind.size();
    int teeth = 0;
    // Only digits follow `start`, so the read fails only on none or on too many.
    if (std::from_chars(meshKind.data() + start, last, teeth).ec != std::errc{}) {
        return kDefaultGearTeeth;
    }
    return std::clamp(teeth, kMinTeeth, kMaxTeeth);
}

std::vector<engine::Vec2> GearOutline(int teeth) {
    teeth = std::clamp(teeth, kMinTeeth, kMaxTeeth);
    float step = 2 * engine::kPi / static_cast<float>(teeth);
    std::vector<engine::Vec2> points;
    points.reserve(static_cast<std::size_t>(teeth) * std::size(kTooth));
    for (int i = 0; i < teeth; ++i) {
        for (const ToothCorner& corner : kTooth) {
            float angle = step * (static_cast<float>(i) + corner.share);
            points.push_back({corner.radius * std::cos(angle), corner.radius * std::sin(angle)});
        }
    }
    return points;
}

}  // namespace app
