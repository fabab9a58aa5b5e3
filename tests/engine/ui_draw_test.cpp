/*
 * Builds small canvases and checks what ForEachDrawable hands out for them: which elements, in
 * which order and with what rectangle, clip, opacity and dimming. The fixture creates canvases and
 * elements, collects the items in a list and can reduce that list to names. No frame is stepped,
 * so the items come straight from the objects as they were set up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_draw.h"
#include "engine/world.h"

namespace {

using engine::GameObject;

class UIDraw : public ::testing::Test {
protected:
    // Without a parent the canvas is a root object; with one it is nested inside another canvas's
    // hierarchy.
    GameObject* AddCanvas(const char* name, int sortingOrder, GameObject* parent = nullptr) {
        GameObject* object = world_.activeScene().CreateObject(name, parent);
        object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return object;
    }
    template <class T>
    T* Add(const char* name, GameObject* parent) {
        GameObject* object = world_.activeScene().CreateObject(name, parent);
        object->AddComponent<engine::RectTransform>();
        return object->AddComponent<T>();
    }
    // Copies the items out in the order of the calls, which is the order the tests compare.
    std::vector<engine::UIDrawItem> Draw() {
        std::vector<engine::UIDrawItem> items;
        engine::ForEachDrawable(world_, [&items](const auto& item) { items.push_back(item); });
        return items;
    }
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const auto& item : Draw())
            names.push_back(item.object->name);
        return names;
    }

    engine::World world_;
};

// High is created first but has the larger sorting order, so Low's elements come before it. Within
// a canvas a parent precedes its children and they precede its next sibling. An inactive object
// and a disabled component yield nothing.
TEST_F(UIDraw, CanvasesBySortingOrderThenElementsInHierarchyOrder) {
    GameObject* high = AddCanvas("High", 1);
    Add<engine::Image>("HighImage", high);
    GameObject* low = AddCanvas("Low", 0);
    auto* panel = Add<engine::Image>("Panel", low);
    Add<engine::Label>("Caption", &panel->gameObject());
    Add<engine::Image>("Sibling", low);
    Add<engine::Image>("Hidden", low)->gameObject().SetActive(false);
    Add<engine::Image>("Off", low)->SetEnabled(false);
    // The nested canvas is sorted by its own order of 5, so its image comes last although it sits
    // under Low, whose order is 0.
    Add<engine::Image>("NestedImage", AddCanvas("Nested", 5, low));

    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Panel", "Caption", "Sibling", "HighImage",
                                                      "NestedImage"}));
}

TEST_F(UIDraw, ItemsCarryRectAlphaClipAndLockedLook) {
    GameObject* canvas = AddCanvas("Canvas", 0);
    canvas->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* view = Add<engine::ScrollRect>("View", canvas);
    view->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* image = Add<engine::Image>("Row", &view->gameObject());
    // Opacity multiplies down the hierarchy: 0.5 from the canvas group, 0.5 from the view's group
    // and 0.8 from the colour give 0.2.
    image->color.a = 0.8f;
    image->GetComponent<engine::RectTransform>()->sizeDelta = {100, 300};
    image->gameObject().AddComponent<engine::Button>()->isInteractable = false;
    auto* free = Add<engine::Image>("Free", &view->gameObject());
    // Cuts this image off from the two groups above, so its alpha stays at 1.
    free->gameObject().AddComponent<engine::CanvasGroup>()->isIgnoringParentGroups = true;

    std::vector<engine::UIDrawItem> items = Draw();
    // Only the two images are drawable, the view itself is not. This has to stop the test on
    // failure, since the items are indexed below.
    ASSERT_EQ(items.size(), 2u);
    const engine::UIDrawItem& row = items[0];
    EXPECT_EQ(row.image, image);
    // The rectangle is the full one, 300 high, and is not cut to the view; the clip is passed
    // separately.
    EXPECT_EQ(row.rect, image->GetComponent<engine::RectTransform>()->ScreenRect());
    // The view is 100 units square around (270, 480), so its corner is at (220, 430).
    EXPECT_EQ(row.clip, (engine::UIRect{220, 430, 100, 100}));
    EXPECT_FLOAT_EQ(row.alpha, 0.2f);
    EXPECT_FLOAT_EQ(engine::EffectiveAlpha(*image), 0.2f);
    // The look comes from the button on the same object, which is not interactable.
    EXPECT_TRUE(row.isDimmed);
    EXPECT_FLOAT_EQ(items[1].alpha, 1.0f);
    EXPECT_FALSE(items[1].isDimmed);
}

}  // namespace
