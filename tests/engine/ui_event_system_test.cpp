/*
 * Presses points on a canvas and counts which buttons react, to pin down how a press finds its
 * target. The fixture creates buttons, panels and bare elements centred on the canvas, so they
 * overlap and the drawing order decides between them. Two tables of cases change one property each
 * time, first around a button and then on a panel covering it, and state whether the press
 * arrives. The remaining tests deal with clipping by a scroll view and with listeners that change
 * the list while it is being called.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_event_system.h"
#include "engine/world.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// A canvas at the reference size, so canvas units are pixels; (270, 480) is its centre.
class UIPress : public ::testing::Test {
protected:
    UIPress() { canvas_->AddComponent<engine::Canvas>(); }

    // Falls back to the canvas as parent. The element keeps its default place in the centre of its
    // parent, so a press at kCentre hits it unless a test moves it.
    GameObject* Element(const char* name, Vec2 size, GameObject* parent = nullptr) {
        GameObject* object = world_.activeScene().CreateObject(name, parent ? parent : canvas_);
        object->AddComponent<engine::RectTransform>()->sizeDelta = size;
        return object;
    }
    // The listener keeps a reference to presses, so the counter has to outlive any press. The
    // button gets no image.
    engine::Button* AddButton(const char* name, int& presses, GameObject* parent = nullptr) {
        auto* button = Element(name, {100, 100}, parent)->AddComponent<engine::Button>();
        button->AddListener([&presses] { ++presses; });
        return button;
    }
    // At 300 units square it covers a 100 unit button completely.
    GameObject* AddPanel(const char* name, GameObject* parent = nullptr) {
        GameObject* panel = Element(name, {300, 300}, parent);
        panel->AddComponent<engine::Image>();
        return panel;
    }
    // One frame is run for each pointer event, so a press and a release never share a step.
    void PointerDown(Vec2 at) {
        world_.input().PointerDown(at);
        world_.Step(1.0f / 60);
    }
    void PointerUp(Vec2 at) {
        world_.input().PointerUp(at);
        world_.Step(1.0f / 60);
    }

    static constexpr Vec2 kCentre{270, 480};
    engine::World world_;
    GameObject* canvas_ = world_.activeScene().CreateObject("Canvas");
};

// Upper is the later sibling and so lies on top; it alone gets the press. Neither the release nor
// a further idle frame may add a second one.
TEST_F(UIPress, TopmostButtonActsOnPointerDownNotRelease) {
    int lower = 0, upper = 0;
    AddButton("Lower", lower);
    AddButton("Upper", upper);

    PointerDown(kCentre);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    PointerUp(kCentre);
    world_.Step(1.0f / 60);
    EXPECT_EQ(upper, 1);
}

// The press goes to one button and does not travel on from the child to its parent button.
TEST_F(UIPress, ChildDrawsOverParentAndHigherCanvasOverLower) {
    int parent = 0, child = 0, overlay = 0;
    engine::Button* outer = AddButton("Outer", parent);
    AddButton("Inner", child, &outer->gameObject());
    PointerDown(kCentre);
    EXPECT_EQ(child, 1);
    EXPECT_EQ(parent, 0);

    GameObject* top = world_.activeScene().CreateObject("Top");
    // The sorting order has to win over the place in the hierarchy, which the next line turns
    // against this canvas.
    top->AddComponent<engine::Canvas>()->sortingOrder = 1;
    canvas_->transform().SetAsLastSibling();  // by hierarchy order alone it would be on top
    AddButton("Overlay", overlay, top);
    PointerDown(kCentre);
    EXPECT_EQ(overlay, 1);
    EXPECT_EQ(child, 1);
}

// The icon is on top and takes the hit, but it has no button of its own, so the press goes to the
// one on its parent.
TEST_F(UIPress, PressOnAnImageInsideAButtonPressesTheButton) {
    int presses = 0;
    engine::Button* button = AddButton("Button", presses);
    Element("Icon", {40, 40}, &button->gameObject())->AddComponent<engine::Image>();
    PointerDown(kCentre);
    EXPECT_EQ(presses, 1);
}

TEST_F(UIPress, PressOutsideEveryElementDoesNothing) {
    int presses = 0;
    AddButton("Button", presses);
    PointerDown({10, 10});
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(engine::UIEventSystem::IsPointerOverUI({10, 10}));
    // The button has no image, so a button by itself is enough to count as UI under the pointer.
    EXPECT_TRUE(engine::UIEventSystem::IsPointerOverUI(kCentre));
}

// One change to a button lying on a panel, and whether a press on it should still count.
struct ButtonCase {
    const char* name;
    std::function<void(engine::Button&)> change;
    bool isPressed;
};

class UIPressOnButton : public UIPress, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(UIPressOnButton, PressesOnlyWhenPressable) {
    int presses = 0;
    // The panel is the button's parent, which gives GroupAbove an object to put a group on.
    engine::Button* button = AddButton("Button", presses, AddPanel("Panel"));
    GetParam().change(*button);
    PointerDown(kCentre);
    EXPECT_EQ(presses, GetParam().isPressed ? 1 : 0);
}

// Adds a new group to the parent each time it is called, so it needs a button that has a parent
// and is called once per case.
engine::CanvasGroup& GroupAbove(engine::Button& button) {
    GameObject* panel = button.gameObject().parent();
    return *panel->AddComponent<engine::CanvasGroup>();
}

// A group above locks the button unless a group on the button itself ignores its parents. An alpha
// of 0 hides the button but does not lock it.
const ButtonCase kButtonCases[] = {
    {"Plain", [](engine::Button&) {}, true},
    {"NotInteractable", [](engine::Button& b) { b.isInteractable = false; }, false},
    {"Inactive", [](engine::Button& b) { b.gameObject().SetActive(false); }, false},
    {"ComponentDisabled", [](engine::Button& b) { b.SetEnabled(false); }, false},
    {"GroupNotInteractable", [](engine::Button& b) { GroupAbove(b).isInteractable = false; },
     false},
    {"GroupIgnoredBelow",
     [](engine::Button& b) {
         GroupAbove(b).isInteractable = false;
         b.gameObject().AddComponent<engine::CanvasGroup>()->isIgnoringParentGroups = true;
     },
     true},
    {"GroupFadedOutStillPresses", [](engine::Button& b) { GroupAbove(b).alpha = 0; }, true},
};

// The names become part of the test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, UIPressOnButton, ::testing::ValuesIn(kButtonCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// One change to a panel lying over a button, and whether the panel then keeps the press from it.
struct CoverCase {
    const char* name;
    std::function<void(GameObject& cover)> change;
    bool isBlocked;
};

class UIPressUnderCover : public UIPress, public ::testing::WithParamInterface<CoverCase> {};

// Something drawn over a button either swallows the press or lets it through.
TEST_P(UIPressUnderCover, BlocksOrPassesThePress) {
    int presses = 0;
    AddButton("Button", presses);
    // Created after the button under the same parent, so it is drawn over it.
    GameObject* cover = AddPanel("Cover");
    GetParam().change(*cover);
    PointerDown(kCentre);
    EXPECT_EQ(presses, GetParam().isBlocked ? 0 : 1);
}

// Needs an object with an Image, such as one made by AddPanel; the pointer is not checked.
engine::Image& ImageOf(GameObject& o) {
    return *o.GetComponent<engine::Image>();
}

// Blocking depends on being hit, not on being visible or able to react: a fully transparent panel
// and a locked button on the cover both swallow the press. To let it through, the cover must be
// off, out of the way or excluded from raycasts.
const CoverCase kCoverCases[] = {
    {"Panel", [](GameObject&) {}, true},
    {"FadedOutPanel", [](GameObject& o) { ImageOf(o).color.a = 0; }, true},
    {"NotRaycastTarget", [](GameObject& o) { ImageOf(o).isRaycastTarget = false; }, false},
    {"ImageDisabled", [](GameObject& o) { ImageOf(o).SetEnabled(false); }, false},
    {"Inactive", [](GameObject& o) { o.SetActive(false); }, false},
    {"MovedAway", [](GameObject& o) { o.transform().localPosition.x = 10000; }, false},
    {"GroupNotBlocking",
     [](GameObject& o) { o.AddComponent<engine::CanvasGroup>()->isBlockingRaycasts = false; },
     false},
    {"GroupNotInteractableStillBlocks",
     [](GameObject& o) { o.AddComponent<engine::CanvasGroup>()->isInteractable = false; }, true},
    {"NotInteractableButton",
     [](GameObject& o) { o.AddComponent<engine::Button>()->isInteractable = false; }, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, UIPressUnderCover, ::testing::ValuesIn(kCoverCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(UIPress, ScrollViewClipsItsContentForPresses) {
    int presses = 0;
    GameObject* view = Element("View", {100, 100});
    view->AddComponent<engine::ScrollRect>();
    engine::Button* row = AddButton("Row", presses, view);
    // The row now spans 510 to 610 and the view 430 to 530, so only the strip from 510 to 530 can
    // be pressed.
    row->gameObject().transform().localPosition.y = 80;  // mostly above the view

    PointerDown({270, 580});  // on the row, outside the view
    EXPECT_EQ(presses, 0);
    PointerDown({270, 520});  // on the row, inside the view
    EXPECT_EQ(presses, 1);
}

// Changes made by a listener act on the running press in one direction: a removed listener is
// skipped, while an added one waits for the next press. The counter first belongs to AddButton's
// own listener, which stays in the list and so shows how many presses came through.
TEST_F(UIPress, ListenersChangedDuringAPressRunSafely) {
    int first = 0, added = 0, last = 0;
    auto* button = AddButton("Button", first);
    // Both ids are captured by reference, because neither is known yet when the lambda is created.
    int lastId = 0;
    int selfId = 0;
    selfId = button->AddListener([&] {
        // The listener goes on using its captures after removing itself, so Press has to keep it
        // alive until it returns.
        button->RemoveListener(selfId);
        button->RemoveListener(lastId);
        button->AddListener([&added] { ++added; });
    });
    lastId = button->AddListener([&last] { ++last; });

    button->Press();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);  // joins from the next press
    EXPECT_EQ(last, 0);   // removed before its turn
    button->Press();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(added, 1);

    // Runs last in the third press, after first has reached 3; the fourth press finds an empty
    // list.
    button->AddListener([&] { button->RemoveAllListeners(); });
    button->Press();
    button->Press();
    EXPECT_EQ(first, 3);
}

}  // namespace
