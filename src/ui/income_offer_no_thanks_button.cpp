#include "ui/income_offer_no_thanks_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "ui/income_offer_pop_up.h"

namespace Spindrel {

void IncomeOfferNoThanksButton::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<IncomeOfferNoThanksButton>;
    static constexpr engine::Field<IncomeOfferNoThanksButton> kFields[] = {
        F::Value<&IncomeOfferNoThanksButton::incomeOfferPopUp>("incomeOfferPopUp"),
    };
    engine::LoadFields(values, *this, kFields);
}

OfferPopUp* IncomeOfferNoThanksButton::PopUp() const {
    return incomeOfferPopUp.Get();
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::IncomeOfferNoThanksButton)
