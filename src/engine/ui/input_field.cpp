/*
 * Keeps an input field's text, label and focus in step. SetText, TypeText and Backspace each build
 * a new string and pass it to ChangeText, which stores it, updates the label and then tells the
 * listeners. Focus is recorded both here and in the world's UI event system, so Focus and
 * DropFocus change the two together.
 */
#include "engine/ui/input_field.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/ui/label.h"
#include "engine/ui/utf8.h"
#include "engine/world.h"

namespace engine {
namespace {
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

bool IsControl(std::string_view character) {
    auto byte = static_cast<unsigned char>(character[0]);
    return character.size() == 1 && (byte < 0x20 || byte == 0x7F);
}
}  // namespace

void InputField::SetText(std::string value) {
    if (characterLimit > 0) Utf8Truncate(value, static_cast<std::size_t>(characterLimit));
    ChangeText(std::move(value));
}

std::string InputField::DisplayedText() const {
    return text_ + std::string(kZeroWidthSpace);
}

void InputField::Focus() {
    if (isFocused_) return;
    // Comes before the flag is set: SetFocused blurs the field that had the focus, so that field's
    // end-edit listeners run first.
    if (World* world = World::Current()) world->ui().SetFocused(this);
    isFocused_ = true;
}

void InputField::Blur() {
    if (!isFocused_) return;
    // Focus goes before the listeners run, so one that calls Blur again returns at once instead of
    // ending the edit twice.
    DropFocus();
    const std::string ended = text_;  // a listener may change the text while the others run
    onEndEdit.Invoke(ended);
}

void InputField::DropFocus() {
    isFocused_ = false;
    if (World* world = World::Current()) world->ui().ReleaseFocus(*this);
}

void InputField::TypeText(std::string_view utf8) {
    if (!isFocused_) return;
    std::string next = text_;
    std::size_t length = Utf8Length(next);
    auto limit = static_cast<std::size_t>(characterLimit);
    while (!utf8.empty()) {
        std::size_t bytes = Utf8SequenceLength(utf8);
        // No valid sequence starts here: one byte is skipped and the rest tried again.
        if (bytes == 0) {
            utf8.remove_prefix(1);
            continue;
        }
        std::string_view character = utf8.substr(0, bytes);
        utf8.remove_prefix(bytes);
        if (IsControl(character)) continue;
        // With a limit of 5 and "abcd" in the field, typing "xy" adds only the x.
        if (characterLimit > 0 && length >= limit) break;
        next.append(character);
        ++length;
    }
    ChangeText(std::move(next));
}

void InputField::Backspace() {
    if (!isFocused_ || text_.empty()) return;
    std::string next = text_;
    Utf8PopBack(next);
    ChangeText(std::move(next));
}

void InputField::ChangeText(std::string value) {
    // Also stops a listener that sets the same text again from recursing.
    if (value == text_) return;
    text_ = std::move(value);
    ShowText();
    const std::string changed = text_;
    onValueChanged.Invoke(changed);
}

void InputField::ShowText() {
    if (Label* label = textComponent.Get()) label->text = DisplayedText();
}

void InputField::Load(const TemplateReader& values) {
    LoadSelectable(values);
    // Bypasses ChangeText, so no listener runs; Awake puts the text on the label.
    values.Read("text", text_);
    values.Read("characterLimit", characterLimit);
    values.Read("textComponent", textComponent);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::InputField)
