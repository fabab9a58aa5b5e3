#include "ui/gear_offer_no_thanks_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "ui/gear_offer_pop_up.h"

namespace Spindrel {

void GearOfferNoThanksButton::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<GearOfferNoThanksButton>;
    static constexpr engine::Field<GearOfferNoThanksButton> kFields[] = {
        F::Value<&GearOfferNoThanksButton::gearOfferPopUp>("gearOfferPopUp"),
    };
    engine::LoadFields(values, *this, kFields);
}

OfferPopUp* GearOfferNoThanksButton::PopUp() const {
    return gearOfferPopUp.Get();
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::GearOfferNoThanksButton)
