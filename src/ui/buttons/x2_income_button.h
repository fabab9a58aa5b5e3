#pragma once

#include <string_view>

#include "engine/object.h"
#include "engine/ui/label.h"
#include "ui/buttons/rewarded_button.h"

namespace Spindrel::UI {

// The double-income boost: an advert for a spell of double income. Its label shows how long
// the spell lasts.
class x2IncomeButton : public engine::ComponentOf<x2IncomeButton, RewardedButton> {
public:
    engine::Handle<engine::Label> valueText;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;

    // Rewrites the duration label.
    void UpdateText();
    void RewardedComplete() override;
    std::string_view Source() const override { return "x2_income_button"; }
};

}  // namespace Spindrel::UI
