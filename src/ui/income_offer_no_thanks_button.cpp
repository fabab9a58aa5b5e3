#include "ui/income_offer_no_thanks_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "ui/income_offer_pop_up.h"

namespace Spindrel {

void IncomeOfferNoThanksButton::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "incomeOfferPopUp"});
    values.Read("incomeOfferPopUp", incomeOfferPopUp);
}

OfferPopUp* IncomeOfferNoThanksButton::PopUp() const {
    return incomeOfferPopUp.Get();
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::IncomeOfferNoThanksButton)
