#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/world.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60;

// A view 200 high at the centre of a canvas at its reference size (canvas units are pixels),
// over a list 1000 high whose top starts at the view's top.
class ScrollTest : public ::testing::Test {
protected:
    ScrollTest() {
        canvas_->AddComponent<engine::Canvas>();
        view_ = Element("View", {200, 200}, canvas_);
        view_->AddComponent<engine::Image>();
        list_ = Element("List", {200, 1000}, view_)->GetComponent<engine::RectTransform>();
        list_->pivot = {0.5f, 1};
        list_->SetAnchoredPosition({0, 100});
        scroll_ = view_->AddComponent<engine::ScrollRect>();
        scroll_->content = list_;
        scroll_->scrollSensitivity = 50;
    }

    GameObject* Element(const char* name, Vec2 size, GameObject* parent) {
        GameObject* object = world_.activeScene().CreateObject(name, parent);
        object->AddComponent<engine::RectTransform>()->sizeDelta = size;
        return object;
    }
    float ListY() const { return list_->anchoredPosition().y; }
    void Step() { world_.Step(kFrame); }
    void Wheel(float notches, Vec2 at) {
        world_.input().PointerMove(at);
        world_.input().Scroll(notches);
        Step();
    }

    static constexpr Vec2 kInView{270, 480};
    static constexpr Vec2 kBesideView{50, 480};
    engine::World world_;
    GameObject* canvas_ = world_.activeScene().CreateObject("Canvas");
    GameObject* view_ = nullptr;
    engine::RectTransform* list_ = nullptr;
    engine::ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollTest, TheWheelOverTheViewScrollsWithinTheList) {
    Wheel(-1, kInView);  // towards the player: further down the list
    EXPECT_FLOAT_EQ(ListY(), 150);
    Wheel(-1, kBesideView);
    EXPECT_FLOAT_EQ(ListY(), 150);
    Wheel(-100, kInView);
    EXPECT_FLOAT_EQ(ListY(), 900);  // the last 200 of the list fill the view
    Wheel(100, kInView);
    EXPECT_FLOAT_EQ(ListY(), 100);
    Step();
    EXPECT_FLOAT_EQ(ListY(), 100);  // a turn counts in one frame only
}

TEST_F(ScrollTest, ADragFromThePressFollowsThePointerUntilRelease) {
    world_.input().PointerDown(kInView);
    Step();
    world_.input().PointerMove({270, 600});
    Step();
    EXPECT_FLOAT_EQ(ListY(), 220);
    world_.input().PointerMove({270, 1000});  // beyond the end
    Step();
    EXPECT_FLOAT_EQ(ListY(), 620);
    world_.input().PointerUp({270, 1000});
    Step();
    EXPECT_FALSE(scroll_->isDragging());
    world_.input().PointerMove({270, 300});
    Step();
    EXPECT_FLOAT_EQ(ListY(), 620);
}

// A press on something drawn over the view, or beside it, moves nothing.
TEST_F(ScrollTest, OnlyAPressThatLandsOnTheViewDrags) {
    GameObject* cover = Element("Cover", {540, 960}, canvas_);
    cover->AddComponent<engine::Image>();
    world_.input().PointerDown(kInView);
    Step();
    world_.input().PointerMove({270, 600});
    Step();
    EXPECT_FALSE(scroll_->isDragging());
    EXPECT_FLOAT_EQ(ListY(), 100);
    cover->SetActive(false);
    world_.input().PointerUp({270, 600});
    Step();
    world_.input().PointerDown(kBesideView);
    Step();
    EXPECT_FALSE(scroll_->isDragging());
}

// Moved from elsewhere, the list is brought back within its bounds at the end of the frame;
// a list shorter than the view keeps to its top.
TEST_F(ScrollTest, TheListIsKeptWithinItsBounds) {
    list_->SetAnchoredPosition({0, 5000});
    Step();
    EXPECT_FLOAT_EQ(ListY(), 900);
    list_->SetAnchoredPosition({0, -40});
    Step();
    EXPECT_FLOAT_EQ(ListY(), 100);
    list_->sizeDelta = {200, 50};
    list_->SetAnchoredPosition({0, 300});
    Step();
    EXPECT_FLOAT_EQ(ListY(), 100);
}

}  // namespace
