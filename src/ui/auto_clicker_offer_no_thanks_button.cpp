#include "ui/auto_clicker_offer_no_thanks_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "ui/auto_clicker_offer_pop_up.h"

namespace Spindrel {

void AutoClickerOfferNoThanksButton::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "autoClickerOfferPopUp"});
    values.Read("autoClickerOfferPopUp", autoClickerOfferPopUp);
}

OfferPopUp* AutoClickerOfferNoThanksButton::PopUp() const {
    return autoClickerOfferPopUp.Get();
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::AutoClickerOfferNoThanksButton)
