/*
 * Works out the screen rectangle of UI elements from anchors, pivot, size, scale and canvas
 * scaling, and compares it with numbers calculated by hand. Each case describes a chain of nested
 * elements; the test builds them under a fresh canvas for the given screen size and measures the
 * innermost one. Rectangles are x, y, width and height from the bottom left corner. Two plain
 * tests cover the link between anchored and local position and an element without a canvas.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

namespace engine {
// Lets GoogleTest print the numbers when a comparison fails. It has to be in the namespace of
// UIRect, since it is found by argument-dependent lookup.
void PrintTo(const UIRect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}
}  // namespace engine

namespace {

using engine::CanvasScaleMode;
using engine::UIRect;
using engine::Vec2;

struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    // Added to the span between the anchors: it is the plain size while they coincide, and a
    // difference when they are apart.
    Vec2 size{100, 50};
    float scale = 1;
};

struct RectCase {
    const char* name;
    std::vector<Placement> chain;  // each placed inside the one before, the first in the canvas
    UIRect expected;
    // Equal to the reference size, so one canvas unit is one pixel unless a case sets another
    // screen.
    Vec2 screen{540, 960};
    CanvasScaleMode mode = CanvasScaleMode::MatchHeight;
};

const Vec2 kCenter{0.5f, 0.5f};
const Vec2 kBottomLeft{0, 0};
const Vec2 kTopRight{1, 1};

// With stretched anchors the size is a margin: 540 - 40 = 500 wide leaves 20 on each side.
// NestedCorner's parent ends at (300, 500); 10 inwards and 50 back gives (240, 440). In the scaled
// parent the offset of 10 counts double, so the centre is at 290 and the 40 wide rectangle starts
// at 270. A 540 by 1920 screen has scale 1920 / 960 = 2 by height, but MinOfBoth takes the smaller
// 540 / 540 = 1.
const RectCase kCases[] = {
    {"Centered", {{}}, {220, 455, 100, 50}},
    {"BottomLeftCorner", {{kBottomLeft, kBottomLeft, kBottomLeft, {10, 20}}}, {10, 20, 100, 50}},
    {"TopRightCorner", {{kTopRight, kTopRight, kTopRight, {-10, -20}}}, {430, 890, 100, 50}},
    {"StretchFull", {{kBottomLeft, kTopRight, kCenter, {}, {0, 0}}}, {0, 0, 540, 960}},
    {"StretchWithMargins",
     {{kBottomLeft, kTopRight, kCenter, {}, {-40, -100}}},
     {20, 50, 500, 860}},
    {"TopBar", {{{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 100}}}, {0, 850, 540, 100}},
    {"PivotTopLeft", {{kCenter, kCenter, {0, 1}, {}}}, {270, 430, 100, 50}},
    {"ScaledAroundPivot", {{kCenter, kCenter, kCenter, {}, {100, 50}, 2}}, {170, 430, 200, 100}},
    {"NestedCorner",
     {{kBottomLeft, kBottomLeft, kBottomLeft, {100, 200}, {200, 300}},
      {kTopRight, kTopRight, kTopRight, {-10, -10}, {50, 50}}},
     {240, 440, 50, 50}},
    {"NestedInScaledParent",
     {{kCenter, kCenter, kCenter, {}, {100, 100}, 2},
      {kCenter, kCenter, kCenter, {10, 0}, {20, 20}}},
     {270, 460, 40, 40}},
    {"NestedStretchFillsParent",
     {{kBottomLeft, kBottomLeft, kBottomLeft, {100, 200}, {200, 300}},
      {kBottomLeft, kTopRight, kCenter, {}, {0, 0}}},
     {100, 200, 200, 300}},
    {"DoubleScreenMatchHeight",
     {{kCenter, kCenter, kCenter, {10, 0}}},
     {460, 910, 200, 100},
     {1080, 1920}},
    {"TallScreenMatchHeight",
     {{kBottomLeft, kBottomLeft, kBottomLeft, {10, 10}}},
     {20, 20, 200, 100},
     {540, 1920}},
    {"TallScreenMinOfBoth",
     {{kBottomLeft, kBottomLeft, kBottomLeft, {10, 10}}},
     {10, 10, 100, 50},
     {540, 1920},
     CanvasScaleMode::MinOfBoth},
    {"WideScreenStretchMeetsEdges",
     {{kBottomLeft, kTopRight, kCenter, {}, {0, 0}}},
     {0, 0, 1000, 960},
     {1000, 960}},
};

class RectTransformMath : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectTransformMath, ScreenRect) {
    const RectCase& c = GetParam();
    engine::World world;
    world.input().screenWidth = static_cast<int>(c.screen.x);
    world.input().screenHeight = static_cast<int>(c.screen.y);
    engine::GameObject* parent = world.activeScene().CreateObject("Canvas");
    parent->AddComponent<engine::Canvas>()->scaleMode = c.mode;
    engine::RectTransform* rect = nullptr;
    // Each round makes the new element the parent of the next, so rect ends up as the innermost
    // one.
    for (const Placement& p : c.chain) {
        parent = world.activeScene().CreateObject("Element", parent);
        rect = parent->AddComponent<engine::RectTransform>();
        rect->anchorMin = p.anchorMin;
        rect->anchorMax = p.anchorMax;
        rect->pivot = p.pivot;
        rect->sizeDelta = p.size;
        rect->SetAnchoredPosition(p.position);
        // Scaling happens around the pivot: 100 by 50 doubled around (270, 480) starts at (170,
        // 430).
        parent->transform().localScale = {p.scale, p.scale, 1};
    }
    EXPECT_EQ(rect->ScreenRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectTransformMath, ::testing::ValuesIn(kCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The anchored position is a view of local x and y rather than a value of its own, so it also
// follows direct changes to the transform. Setting it leaves z, here 3, as it was.
TEST(RectTransform, AnchoredPositionIsTheLocalPosition) {
    engine::World world;
    engine::GameObject* canvas = world.activeScene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* panel = world.activeScene().CreateObject("Panel", canvas);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    panel->transform().localPosition = {10000, 5, 3};
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{10000, 5}));
    rect->SetAnchoredPosition({0, 0});
    EXPECT_EQ(panel->transform().localPosition, (engine::Vec3{0, 0, 3}));
}

// Without a canvas above it there is no scale or screen to relate to, and the result is the
// default rectangle.
TEST(RectTransform, OutsideACanvasIsEmpty) {
    engine::World world;
    auto* rect = world.activeScene().CreateObject("Loose")->AddComponent<engine::RectTransform>();
    EXPECT_EQ(rect->ScreenRect(), UIRect{});
}

}  // namespace
