/*
 * Builds one small hierarchy from a JSON template and reads back what each UI component received.
 * The text is parsed into a Template, Instantiate turns that into live objects, and the test walks
 * from the root down by child name to fetch each component. Besides plain values, it covers enums
 * given by name, references given as object paths, and components that change one another once
 * loaded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/world.h"

namespace {

using engine::GameObject;

// Every UI component takes its template values under the names of its fields.
TEST(UITemplate, ComponentsReadTheirValues) {
    // Instantiate is handed only the asset, so a world has to exist before that call and must
    // outlive the pointers read below.
    engine::World world;
    // Reference paths such as "Panel/Name" start below the root, so "Hud" is not part of them. The
    // fractions used (0.5, 0.25) are exact in binary, which lets the checks compare floats with
    // EXPECT_EQ.
    engine::Template asset("hud", "hud.json", nlohmann::json::parse(R"({
      "name": "Hud",
      "components": [
        {"type": "Canvas", "referenceWidth": 1080, "referenceHeight": 1920,
         "scaleMode": "MinOfBoth", "sortingOrder": 3},
        {"type": "CanvasGroup", "alpha": 0.5, "isInteractable": false,
         "isBlockingRaycasts": false, "isIgnoringParentGroups": true}],
      "children": [
        {"name": "Panel", "position": [0, 0, 7], "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.5],
           "pivot": [0, 1], "anchoredPosition": [10, 20], "sizeDelta": [-4, 30]},
          {"type": "Image", "sprite": "money", "color": [1, 0, 0, 0.5], "isRaycastTarget": false,
           "fillAmount": 0.25, "isPreservingAspect": true, "enabled": false},
          {"type": "ScrollRect", "content": "Panel/Name"}],
         "children": [
          {"name": "Name", "components": [
            {"type": "RectTransform"},
            {"type": "Label", "text": "YOU", "fontSize": 40, "alignment": "BottomRight",
             "isBold": true},
            {"type": "InputField", "characterLimit": 7, "textComponent": "Panel/Name"},
            {"type": "Button", "isInteractable": false},
            {"type": "Toggle", "isOn": true, "graphic": "Panel"}]}]}]})"));
    GameObject* hud = engine::Instantiate(asset);
    // Every later check dereferences this object, so the test has to stop here if nothing was
    // built.
    ASSERT_NE(hud, nullptr);

    auto* canvas = hud->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->referenceWidth, 1080);
    EXPECT_EQ(canvas->referenceHeight, 1920);
    EXPECT_EQ(canvas->scaleMode, engine::CanvasScaleMode::MinOfBoth);
    EXPECT_EQ(canvas->sortingOrder, 3);
    auto* group = hud->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(group->isInteractable);
    EXPECT_FALSE(group->isBlockingRaycasts);
    EXPECT_TRUE(group->isIgnoringParentGroups);

    GameObject* panel = hud->FindChild("Panel");
    auto* rect = panel->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin, (engine::Vec2{0, 0}));
    EXPECT_EQ(rect->anchorMax, (engine::Vec2{1, 0.5f}));
    EXPECT_EQ(rect->pivot, (engine::Vec2{0, 1}));
    EXPECT_EQ(rect->sizeDelta, (engine::Vec2{-4, 30}));
    // Two sources meet in one vector: anchoredPosition [10, 20] supplies x and y, while the
    // object's own position [0, 0, 7] keeps only its z.
    EXPECT_EQ(panel->transform().localPosition, (engine::Vec3{10, 20, 7}));
    auto* image = panel->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite, "money");
    EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(image->isRaycastTarget);
    EXPECT_EQ(image->fillAmount, 0.25f);
    EXPECT_TRUE(image->isPreservingAspect);

    GameObject* name = panel->FindChild("Name");
    // The path names an object, but the field holds that object's RectTransform. The target is a
    // child of the panel that refers to it, so the reference must resolve although the child is
    // listed after the component.
    EXPECT_EQ(panel->GetComponent<engine::ScrollRect>()->content.Get(),
              name->GetComponent<engine::RectTransform>());
    auto* label = name->GetComponent<engine::Label>();
    EXPECT_EQ(label->fontSize, 40);
    EXPECT_EQ(label->alignment, engine::TextAlignment::BottomRight);
    EXPECT_TRUE(label->isBold);
    auto* field = name->GetComponent<engine::InputField>();
    EXPECT_EQ(field->characterLimit, 7);
    // Both components share one object and the field names it as its text component, so the label
    // is compared with the field's output and not with the literal "YOU".
    EXPECT_EQ(label->text, field->DisplayedText());  // the field took over its label
    EXPECT_FALSE(name->GetComponent<engine::Button>()->isInteractable);
    auto* toggle = name->GetComponent<engine::Toggle>();
    EXPECT_TRUE(toggle->isOn());
    // The template switches this image off, yet the toggle starts on and names "Panel" as its
    // graphic. An enabled image therefore shows that the toggle's state was applied over the
    // loaded flag.
    EXPECT_TRUE(image->enabled());  // the toggle's mark follows the toggle
}

}  // namespace
