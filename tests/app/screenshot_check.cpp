// Checks a screenshot that `spindrel --screenshot` took of a new game: that it is a real picture
// of the board, that the gears and the labels the game shows are where the scene has them, and
// that a second run gave the same bytes. The places come from replaying the same deterministic
// run here, so the check follows the game's content as it changes.
//
// usage: app_screenshot_check SHOT.png SAME.png SECONDS [conveyor|piggy]

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/mesh_commands.h"
#include "app/offscreen_game.h"
#include "app/plane_shapes.h"
#include "app/png_file.h"
#include "app/scene_view.h"
#include "app/ui_commands.h"
#include "engine/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_draw.h"
#include "engine/visual/mesh_renderer.h"
#include "pixel_check.h"

namespace {

using app::RgbaImage;

constexpr int kMinDistinctColors = 12;
constexpr double kMaxShareOfOneColor = 0.9;
constexpr int kMinBoardColors = 6;
constexpr int kGearSamples = 8;
constexpr int kGearSamplesToMatch = 6;
constexpr float kGearSampleRadius = 0.3f;   // between the hub and the roots of the teeth
constexpr float kGearOutsideRadius = 0.7f;  // beyond the tips
constexpr int kMinInkPixels = 12;
constexpr int kMinInkColors = 3;

using PixelCheck::Check;
using PixelCheck::Packed;

// The colour met most often, and how often.
std::pair<uint32_t, int> MostCommon(const std::vector<uint32_t>& colors) {
    std::map<uint32_t, int> counts;
    for (uint32_t c : colors)
        ++counts[c];
    return *std::max_element(counts.begin(), counts.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
}

bool IsInside(const RgbaImage& image, engine::Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(image.width) &&
           p.y < static_cast<float>(image.height);
}

const uint8_t* PixelAt(const RgbaImage& image, engine::Vec2 p) {
    return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Colours of the rows from `top` to `bottom` (fractions of the height) and the largest count.
std::map<uint32_t, int> ColorsOfRows(const RgbaImage& image, double top, double bottom) {
    std::map<uint32_t, int> counts;
    for (int y = static_cast<int>(top * image.height); y < bottom * image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            ++counts[Packed(image.At(x, y))];
    }
    return counts;
}

void CheckPicture(const RgbaImage& image, Check& check) {
    std::map<uint32_t, int> all = ColorsOfRows(image, 0, 1);
    int largest = 0;
    for (const auto& [color, count] : all)
        largest = std::max(largest, count);
    double share = static_cast<double>(largest) / (static_cast<double>(image.width) * image.height);
    check.Expect(static_cast<int>(all.size()) >= kMinDistinctColors,
                 "the picture has " + std::to_string(all.size()) + " colours");
    check.Expect(share < kMaxShareOfOneColor, "no colour covers 90 % of the picture");
    std::map<uint32_t, int> board = ColorsOfRows(image, 0.2, 0.8);
    check.Expect(static_cast<int>(board.size()) >= kMinBoardColors,
                 "the board area has " + std::to_string(board.size()) + " colours");
}

// Colours of points on a circle of `radius` (the mesh's units) around a gear.
std::vector<uint32_t> GearRing(const RgbaImage& image, const app::SceneView& view,
                               const engine::MeshRenderer& gear, float radius) {
    app::PlaneFrame frame = app::FrameOf(gear.transform(), app::LocalPlane::XZ);
    std::vector<uint32_t> colors;
    for (int i = 0; i < kGearSamples; ++i) {
        float angle = 2 * engine::kPi * (static_cast<float>(i) + 0.5f) / kGearSamples;
        engine::Vec2 local{radius * std::cos(angle), radius * std::sin(angle)};
        engine::Vec2 p = view.Project(frame.At(local)).point;
        if (IsInside(image, p)) colors.push_back(Packed(PixelAt(image, p)));
    }
    return colors;
}

// The wheel is filled with one colour that stands out from what lies around it, whatever
// covers the scene (a menu's shade darkens both alike).
bool IsGearDrawn(const RgbaImage& image, const app::SceneView& view,
                 const engine::MeshRenderer& gear) {
    std::vector<uint32_t> inside = GearRing(image, view, gear, kGearSampleRadius);
    std::vector<uint32_t> outside = GearRing(image, view, gear, kGearOutsideRadius);
    if (inside.empty()) return false;
    uint32_t fill = MostCommon(inside).first;
    auto same = std::count(inside.begin(), inside.end(), fill);
    auto apart =
        std::count_if(outside.begin(), outside.end(), [fill](uint32_t c) { return c != fill; });
    return same >= kGearSamplesToMatch && apart >= kGearSamplesToMatch;
}

void CheckGears(const RgbaImage& image, engine::World& world, Check& check) {
    engine::Camera* camera = engine::Camera::main();
    check.Expect(camera != nullptr, "the scene has a main camera");
    if (!camera) return;
    app::SceneView view(*camera, app::OffscreenGame::kScreen);
    int onScreen = 0, drawn = 0;
    for (engine::MeshRenderer* mesh : world.FindObjectsOfType<engine::MeshRenderer>()) {
        if (!mesh->enabled() || !app::MeshShapeOf(*mesh).starts_with("gear")) continue;
        app::Projected center = view.Project(mesh->transform().position());
        if (!view.IsInView(center.depth) || !IsInside(image, center.point)) continue;
        ++onScreen;
        if (IsGearDrawn(image, view, *mesh)) ++drawn;
    }
    check.Expect(onScreen > 0, std::to_string(onScreen) + " gears are in view");
    check.Expect(drawn > 0, std::to_string(drawn) + " of them show as a filled wheel");
}

// Text leaves antialiased ink on what lies below it: pixels of several colours apart from the
// rectangle's most common one.
bool HasInk(const RgbaImage& image, app::PixelRect rect) {
    std::vector<uint32_t> colors;
    int right = std::min(image.width, static_cast<int>(rect.x + rect.w));
    int bottom = std::min(image.height, static_cast<int>(rect.y + rect.h));
    for (int y = std::max(0, static_cast<int>(rect.y)); y < bottom; ++y) {
        for (int x = std::max(0, static_cast<int>(rect.x)); x < right; ++x)
            colors.push_back(Packed(image.At(x, y)));
    }
    if (colors.empty()) return false;
    auto [ground, count] = MostCommon(colors);
    std::map<uint32_t, int> inks;
    for (uint32_t c : colors) {
        if (c != ground) ++inks[c];
    }
    return static_cast<int>(colors.size()) - count >= kMinInkPixels &&
           static_cast<int>(inks.size()) >= kMinInkColors;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Labels with text show ink inside their rectangles; the money label has to, once the scene
// has one (an object named like it).
void CheckLabels(const RgbaImage& image, engine::World& world, Check& check) {
    int labels = 0, shown = 0;
    bool hasMoney = false, isMoneyShown = false;
    engine::ForEachDrawable(world, [&](const engine::UIDrawItem& item) {
        if (!item.label || item.label->text.empty() || item.alpha < 0.5f) return;
        ++labels;
        app::PixelRect rect = app::ToPixels(item.rect, app::OffscreenGame::kScreen);
        bool isShown = HasInk(image, rect);
        shown += isShown ? 1 : 0;
        if (Lower(item.object->name).find("money") != std::string::npos) {
            hasMoney = true;
            isMoneyShown = isMoneyShown || isShown;
        }
    });
    check.Expect(labels == 0 || shown > 0,
                 std::to_string(shown) + " of " + std::to_string(labels) + " labels show");
    if (hasMoney) check.Expect(isMoneyShown, "the money label shows");
}

bool SameBytes(const std::string& a, const std::string& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    std::string bytesA{std::istreambuf_iterator<char>(fa), {}};
    std::string bytesB{std::istreambuf_iterator<char>(fb), {}};
    return fa && fb && !bytesA.empty() && bytesA == bytesB;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SHOT.png SAME.png SECONDS [conveyor|piggy]\n", argv[0]);
        return 2;
    }
    std::string error;
    std::optional<RgbaImage> image = app::ReadPng(argv[1], error);
    if (!image) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Check check;
    check.Expect(SameBytes(argv[1], argv[2]), "a second run wrote the same bytes");
    check.Expect(image->width == app::OffscreenGame::kScreen.width &&
                     image->height == app::OffscreenGame::kScreen.height,
                 "the picture is 540 x 960");
    if (check.failures > 0) return 1;
    CheckPicture(*image, check);

    std::unique_ptr<app::OffscreenGame> game =
        app::OffscreenGame::Start(argc > 4 ? argv[4] : "", error);
    if (!game) {
        std::fprintf(stderr, "the game does not start: %s\n", error.c_str());
        return 1;
    }
    game->Run(std::atof(argv[3]));
    CheckGears(*image, game->world(), check);
    CheckLabels(*image, game->world(), check);
    return check.failures == 0 ? 0 : 1;
}
