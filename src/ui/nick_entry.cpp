/*
 * Puts the entry objects of the name pop-up back to their starting state and lists the template
 * fields that set them. Each object is optional: Reset skips a missing one.
 */
#include "ui/nick_entry.h"

#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"

namespace Spindrel::UI {

std::span<const engine::Field<NickEntry>> NickEntry::Fields() {
    using F = engine::Fields<NickEntry>;
    // Static storage keeps the returned span valid after the call.
    static constexpr engine::Field<NickEntry> kFields[] = {
        F::Value<&NickEntry::inputField>("inputField"),
        F::Value<&NickEntry::wrongEntry>("wrongEntry"),
        F::Value<&NickEntry::surroundRectangle>("surroundRectangle"),
        F::Value<&NickEntry::transparentColor>("transparentColor"),
    };
    return kFields;
}

// Can be const because it changes the objects behind the handles, not the entry itself.
void NickEntry::Reset() const {
    if (engine::GameObject* message = wrongEntry.Get()) message->SetActive(false);
    if (engine::Image* frame = surroundRectangle.Get()) {
        engine::tween::KillTweensOf(*frame);  // a blink still fading would tint it again
        frame->color = transparentColor;
    }
    if (engine::InputField* field = inputField.Get()) {
        field->Focus();
        field->Clear();
    }
}

}  // namespace Spindrel::UI
