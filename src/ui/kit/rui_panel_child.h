#pragma once

#include <string>

#include "ui/kit/rui_master.h"

namespace Spindrel::UI {

// A full-screen panel of the panel registry. Opening it makes it the registry's active panel;
// once it is open the fixed overlays listed for its id show and the others hide.
//
// Template values: those of RUIMaster and "backId" (unused by the game).
class RUIPanelChild : public engine::ComponentOf<RUIPanelChild, RUIMaster> {
public:
    std::string backId;

    void Load(const engine::TemplateReader& values) override;
    void Open(float closeTime) override;
    void AnimationBegin() override;
};

}  // namespace Spindrel::UI
