#pragma once

#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ui/listener_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class Label;

// One line of text the player types. A press on the field focuses it, a press anywhere else
// ends the edit; while focused the front end feeds it typed text and backspaces.
class InputField : public ComponentOf<InputField, Selectable> {
public:
    int characterLimit = 0;       // in code points; 0 for none
    Handle<Label> textComponent;  // shows DisplayedText()
    ListenerList<const std::string&> onValueChanged;
    ListenerList<const std::string&> onEndEdit;  // when focus is lost

    const std::string& text() const { return text_; }
    // Cut to the character limit; tells the listeners when the text changes.
    void SetText(std::string value);
    void Clear() { SetText({}); }
    // The text followed by a zero-width space (U+200B), as the text label shows it.
    std::string DisplayedText() const;

    bool isFocused() const { return isFocused_; }
    void Focus();
    // Ends the edit and tells the end-edit listeners.
    void Blur();

    // Appends typed UTF-8 while focused, up to the limit; control characters and malformed
    // bytes are dropped.
    void TypeText(std::string_view utf8);
    // Removes the last character while focused.
    void Backspace();

    void OnPointerDown() override { Focus(); }
    // Quietly: during a scene teardown the listeners' objects may already be gone.
    void OnDisable() override { DropFocus(); }
    void Awake() override { ShowText(); }
    void Load(const TemplateReader& values) override;

private:
    void DropFocus();
    void ChangeText(std::string value);
    void ShowText();

    std::string text_;
    bool isFocused_ = false;
};

}  // namespace engine
