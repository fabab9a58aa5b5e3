/*
 * Links the decline button to its pop-up: the handle is filled from the template and given out as
 * a plain OfferPopUp.
 */
#include "ui/auto_clicker_offer_no_thanks_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "ui/auto_clicker_offer_pop_up.h"

namespace Spindrel {

void AutoClickerOfferNoThanksButton::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<AutoClickerOfferNoThanksButton>;
    static constexpr engine::Field<AutoClickerOfferNoThanksButton> kFields[] = {
        F::Value<&AutoClickerOfferNoThanksButton::autoClickerOfferPopUp>("autoClickerOfferPopUp"),
    };
    engine::LoadFields(values, *this, kFields);
}

// Defined here because the conversion to OfferPopUp needs the full pop-up type, which the header
// only declares.
OfferPopUp* AutoClickerOfferNoThanksButton::PopUp() const {
    return autoClickerOfferPopUp.Get();
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::AutoClickerOfferNoThanksButton)
