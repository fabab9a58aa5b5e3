/*
 * Drives a toggle and a text field on a canvas through simulated pointer presses and direct calls,
 * then checks their state and the events they send. The first fixture builds the canvas and places
 * controls; the second extends it with a field, its label and lists that record each change and
 * each end of an edit. A press goes into the world's input and is handled by the step that follows
 * it. The world also knows which field has the focus, and the tests check that it agrees with the
 * field itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/world.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// The UTF-8 form of U+200B: three bytes, one character.
constexpr const char* kZeroWidthSpace = "\xE2\x80\x8B";

// A canvas at the reference size with controls 100 units square; (270, 480) is its centre.
class UIControls : public ::testing::Test {
protected:
    UIControls() { canvas_->AddComponent<engine::Canvas>(); }

    // Adds the RectTransform before the control and places it relative to the canvas centre, so a
    // position of {0, -200} is pressed at (270, 280).
    template <class T>
    T* AddControl(const char* name, Vec2 position = {}) {
        GameObject* object = world_.activeScene().CreateObject(name, canvas_);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(position);
        return object->AddComponent<T>();
    }
    // Queues the press and runs one frame, because the controls react during the step.
    void PointerDown(Vec2 at) {
        world_.input().PointerDown(at);
        world_.Step(1.0f / 60);
    }

    static constexpr Vec2 kCentre{270, 480};
    engine::World world_;
    // Created from world_, so it must be declared after it.
    GameObject* canvas_ = world_.activeScene().CreateObject("Canvas");
};

TEST_F(UIControls, ToggleFlipsOnPointerDownAndShowsItsMark) {
    auto* toggle = AddControl<engine::Toggle>("Toggle");
    auto* mark = toggle->gameObject().AddComponent<engine::Image>();
    toggle->graphic = mark;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&changes](bool isOn) { changes.push_back(isOn); });

    PointerDown(kCentre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    // A second press without a release in between still flips the toggle back.
    PointerDown(kCentre);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // The silent setter turns it on without an event; SetIsOn then finds the value unchanged and
    // sends none either, so the count stays at 2.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);
    EXPECT_TRUE(mark->enabled());
    EXPECT_EQ(changes.size(), 2u);
}

class UIInputField : public UIControls {
protected:
    // The field and label below are already initialised when this body runs, and so is the canvas,
    // which belongs to the base class.
    UIInputField() {
        field_->textComponent = label_;
        field_->onValueChanged.AddListener([this](const std::string& t) { changes_.push_back(t); });
        field_->onEndEdit.AddListener([this](const std::string& t) { ends_.push_back(t); });
    }

    engine::InputField* field_ = AddControl<engine::InputField>("Field");
    // Sits on the same object as the field, so both share one rectangle.
    engine::Label* label_ = field_->gameObject().AddComponent<engine::Label>();
    std::vector<std::string> changes_;
    std::vector<std::string> ends_;
};

TEST_F(UIInputField, FocusesOnPressAndEndsTheEditOnAPressElsewhere) {
    // Text typed without the focus is dropped, not kept for later.
    field_->TypeText("ignored");
    EXPECT_EQ(field_->text(), "");

    PointerDown(kCentre);
    EXPECT_TRUE(field_->isFocused());
    EXPECT_EQ(world_.ui().focusedField(), field_);
    field_->TypeText("Ada");
    PointerDown(kCentre);  // pressing the field again keeps the edit going
    EXPECT_TRUE(field_->isFocused());

    // Outside the field's square, which spans 220 to 320 across and 430 to 530 up. The single
    // entry in ends_ shows that the second press on the field did not end the edit.
    PointerDown({10, 10});
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(world_.ui().focusedField(), nullptr);
    EXPECT_EQ(ends_, (std::vector<std::string>{"Ada"}));
}

// The order matters to a button that uses the typed text: onEndEdit has to arrive before the
// button's own listeners run.
TEST_F(UIInputField, PressOnAButtonEndsTheEditBeforeTheButtonActs) {
    auto* save = AddControl<engine::Button>("Save", {0, -200});
    std::vector<std::string> order;
    save->AddListener([&] { order.push_back("press"); });
    field_->onEndEdit.AddListener([&](const std::string&) { order.push_back("end"); });

    field_->Focus();
    PointerDown({270, 280});
    EXPECT_EQ(order, (std::vector<std::string>{"end", "press"}));
}

// The first field sends its end event even though nothing was typed, and the focus moves within
// the same press.
TEST_F(UIInputField, FocusingAnotherFieldEndsTheFirst) {
    auto* other = AddControl<engine::InputField>("Other", {0, 200});
    field_->Focus();
    PointerDown({270, 680});
    EXPECT_TRUE(other->isFocused());
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ends_.size(), 1u);
}

// The limit counts characters, not bytes: the four accepted ones take 1 + 2 + 1 + 3 = 7 bytes.
// Control characters, stray bytes and cut-off sequences are dropped and use up none of it, which
// is why there is still room for the last one.
TEST_F(UIInputField, TypingKeepsToTheLimitInCharactersAndDropsJunk) {
    field_->characterLimit = 4;
    field_->Focus();
    field_->TypeText("a\xC3\xA9\n");  // 'a', 'é', then a control character
    // The literal is split because a hex escape takes in all hex digits that follow, and 'b' is
    // one.
    field_->TypeText(
        "\xFF"
        "b\xE2\x82");                     // a stray byte, 'b', a cut-off sequence
    field_->TypeText("\xE6\x97\xA5xyz");  // '日' fills the limit
    EXPECT_EQ(field_->text(),
              "a\xC3\xA9"
              "b\xE6\x97\xA5");

    // Removes a whole character, here three bytes; cutting a single byte would leave broken UTF-8
    // behind.
    field_->Backspace();
    EXPECT_EQ(field_->text(),
              "a\xC3\xA9"
              "b");
    field_->Backspace();
    field_->Backspace();
    EXPECT_EQ(field_->text(), "a");
    EXPECT_EQ(changes_.back(), "a");

    // Text set from code is cut to the same limit of 4.
    field_->SetText("abcdef");
    EXPECT_EQ(field_->text(), "abcd");
}

// The extra character is only in what the label shows; text() and the change events do not contain
// it. An emptied field therefore shows the space alone, and Clear reports an empty string.
TEST_F(UIInputField, DisplayedTextEndsWithAZeroWidthSpace) {
    field_->Focus();
    field_->TypeText("Bo");
    EXPECT_EQ(field_->DisplayedText(), std::string("Bo") + kZeroWidthSpace);
    EXPECT_EQ(label_->text, field_->DisplayedText());

    field_->Clear();
    EXPECT_EQ(field_->text(), "");
    EXPECT_EQ(label_->text, kZeroWidthSpace);
    EXPECT_EQ(changes_, (std::vector<std::string>{"Bo", ""}));
}

// Losing the focus this way takes effect at once, without a step, and sends no onEndEdit.
TEST_F(UIInputField, DeactivatingDropsTheFocusQuietly) {
    field_->Focus();
    field_->gameObject().SetActive(false);
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(world_.ui().focusedField(), nullptr);
    EXPECT_TRUE(ends_.empty());
}

}  // namespace
