#pragma once

#include <string_view>

#include "engine/object.h"
#include "engine/ui/label.h"
#include "ui/buttons/rewarded_button.h"

namespace Spindrel::UI {

// The auto-clicker boost: an advert for one auto clicker. Its label shows the duration of the
// next one, which grows with every grant up to the fourth.
class AutoClickerButton : public engine::ComponentOf<AutoClickerButton, RewardedButton> {
public:
    engine::Handle<engine::Label> valueText;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;

    // Rewrites the duration label.
    void UpdateText();
    void RewardedComplete() override;
    std::string_view Source() const override { return "auto_clicker_button"; }
};

}  // namespace Spindrel::UI
