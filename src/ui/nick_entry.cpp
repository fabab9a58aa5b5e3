#include "ui/nick_entry.h"

#include "engine/assets/template_reader.h"
#include "engine/tween/tweens.h"

namespace Spindrel::UI {

void NickEntry::Read(const engine::TemplateReader& values) {
    values.Read("inputField", inputField);
    values.Read("wrongEntry", wrongEntry);
    values.Read("surroundRectangle", surroundRectangle);
    values.Read("transparentColor", transparentColor);
}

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
