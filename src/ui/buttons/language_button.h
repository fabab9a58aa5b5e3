#pragma once

#include <string>
#include <vector>

#include "core/ui_button.h"
#include "engine/object.h"

namespace engine {
class Label;
}

namespace Spindrel::UI {

// The settings' language switch: each press shows the texts in the next language of the list
// and saves the choice. Its label names the language the next press switches to, in that
// language's own words.
//
// Template values: "languages" (locale codes, the first the default), "names" (one per code)
// and "label".
class LanguageButton : public engine::ComponentOf<LanguageButton, Core::UI::UIButton> {
public:
    std::vector<std::string> languages;
    std::vector<std::string> names;
    engine::Handle<engine::Label> label;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;

protected:
    void DoAction() override;

private:
    // The entry after the shown language; the first when the shown one is not listed.
    std::size_t NextIndex() const;
    void ShowNext();
};

}  // namespace Spindrel::UI
