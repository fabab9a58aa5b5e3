#pragma once

#include "engine/object.h"
#include "ui/offer_pop_up.h"

namespace Spindrel {

class IncomeOfferPopUp;

// Turns the income offer down.
//
// Template values: "incomeOfferPopUp".
class IncomeOfferNoThanksButton
    : public engine::ComponentOf<IncomeOfferNoThanksButton, OfferNoThanksButton> {
public:
    engine::Handle<IncomeOfferPopUp> incomeOfferPopUp;

    void Load(const engine::TemplateReader& values) override;

protected:
    OfferPopUp* PopUp() const override;
};

}  // namespace Spindrel
