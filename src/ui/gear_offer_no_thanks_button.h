#pragma once

#include "engine/object.h"
#include "ui/offer_pop_up.h"

namespace Spindrel {

class GearOfferPopUp;

// Turns the gear offer down.
//
// Template values: "gearOfferPopUp".
class GearOfferNoThanksButton
    : public engine::ComponentOf<GearOfferNoThanksButton, OfferNoThanksButton> {
public:
    engine::Handle<GearOfferPopUp> gearOfferPopUp;

    void Load(const engine::TemplateReader& values) override;

protected:
    OfferPopUp* PopUp() const override;
};

}  // namespace Spindrel
