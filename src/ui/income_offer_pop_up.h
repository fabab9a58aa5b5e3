#pragma once

#include <string_view>

#include "engine/object.h"
#include "engine/ui/label.h"
#include "ui/offer_pop_up.h"

namespace Spindrel {

class IncomeOfferNoThanksButton;

// The once-only offer of double income for "incomeOfferTime" seconds.
//
// Template values: "incomeOfferNoThanksButtonSc", "offerText".
class IncomeOfferPopUp : public engine::ComponentOf<IncomeOfferPopUp, OfferPopUp> {
public:
    engine::Handle<IncomeOfferNoThanksButton> incomeOfferNoThanksButtonSc;
    engine::Handle<engine::Label> offerText;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;

    // Saves the offer as shown and opens it.
    void IncomeOfferPopUpOpen();
    void UpdateText();
    std::string_view Source() const override { return "x2_income_offer"; }

protected:
    void Grant() override;
    // Turning the offer down still unlocks the double-income button.
    void Decline() override;
    engine::GameObject* NoThanksButton() const override;
};

}  // namespace Spindrel
