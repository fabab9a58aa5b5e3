#include "ui/gear_offer_no_thanks_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "ui/gear_offer_pop_up.h"

namespace Spindrel {

void GearOfferNoThanksButton::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "gearOfferPopUp"});
    values.Read("gearOfferPopUp", gearOfferPopUp);
}

OfferPopUp* GearOfferNoThanksButton::PopUp() const {
    return gearOfferPopUp.Get();
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::GearOfferNoThanksButton)
