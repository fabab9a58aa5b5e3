/*
 * Ties a label to its role in a pop-up: Load reads the role from the template, Awake finds the
 * label on the same object, and SetText writes to it.
 */
#include "ui/kit/rui_set_text.h"

#include <array>

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/ui/read_enum.h"

namespace Spindrel::UI {
namespace {

// Listed in the order of RUITextType's values, title 0 and text 1; keep the two in step.
constexpr std::array<std::string_view, 2> kTextTypeNames{"title", "text"};

}  // namespace

void RUISetText::Load(const engine::TemplateReader& values) {
    static constexpr engine::Field<RUISetText> kFields[] = {
        {"textType",
         [](const engine::TemplateReader& reader, std::string_view key, RUISetText& text) {
             engine::ReadEnum(reader, key, text.textType, kTextTypeNames);
         }},
    };
    engine::LoadFields(values, *this, kFields);
}

void RUISetText::Awake() {
    t = GetComponent<engine::Label>();
}

void RUISetText::SetText(std::string_view text) {
    // Until Awake has found a label, the text is dropped.
    if (engine::Label* label = t.Get()) label->text = text;
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::RUISetText)
