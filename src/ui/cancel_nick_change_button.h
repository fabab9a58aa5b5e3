#pragma once

#include "engine/component.h"
#include "ui/nick_entry.h"

namespace Spindrel::UI {

// Closes the name pop-up without saving, leaving its field empty and its warning gone.
//
// Template values: those of NickEntry.
class CancelNickChangeButton : public engine::ComponentOf<CancelNickChangeButton> {
public:
    NickEntry entry;

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;

private:
    void OnPress();
};

}  // namespace Spindrel::UI
