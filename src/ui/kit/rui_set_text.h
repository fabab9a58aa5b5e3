#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/label.h"

namespace Spindrel::UI {

enum class RUITextType { title = 0, text = 1 };

// Marks a label of a pop-up as its title or its text, so that the pop-up can fill it.
//
// Template values: "textType" (title or text).
class RUISetText : public engine::ComponentOf<RUISetText> {
public:
    engine::Handle<engine::Label> t;  // the label on the same object
    RUITextType textType = RUITextType::title;

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;

    void SetText(std::string_view text);
};

}  // namespace Spindrel::UI
