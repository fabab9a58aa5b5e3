#pragma once

#include "engine/object.h"
#include "ui/offer_pop_up.h"

namespace Spindrel {

class AutoClickerOfferPopUp;

// Turns the auto-clicker offer down.
//
// Template values: "autoClickerOfferPopUp".
class AutoClickerOfferNoThanksButton
    : public engine::ComponentOf<AutoClickerOfferNoThanksButton, OfferNoThanksButton> {
public:
    engine::Handle<AutoClickerOfferPopUp> autoClickerOfferPopUp;

    void Load(const engine::TemplateReader& values) override;

protected:
    OfferPopUp* PopUp() const override;
};

}  // namespace Spindrel
