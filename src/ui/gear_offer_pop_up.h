#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/offer_pop_up.h"

namespace Spindrel {

class GearOfferNoThanksButton;

// The offer of a free gear one level below the best gear over both boards, made at each new
// best level above "gearKeepItOfferStartLevel".
//
// Template values: "gearOfferNoThanksButtonSc", "icon", "icons", "levelText".
class GearOfferPopUp : public engine::ComponentOf<GearOfferPopUp, OfferPopUp> {
public:
    engine::Handle<GearOfferNoThanksButton> gearOfferNoThanksButtonSc;
    engine::Handle<engine::Image> icon;
    std::vector<std::string> icons;  // entry k pictures gear level k + 1
    engine::Handle<engine::Label> levelText;

    void Load(const engine::TemplateReader& values) override;

    // Shows the offered gear and opens.
    void GearOfferPopUpOpen();
    std::string_view Source() const override { return "gear_offer_claim"; }

protected:
    // The gear of the best level at the time of the claim, less one.
    void Grant() override;
    engine::GameObject* NoThanksButton() const override;
};

}  // namespace Spindrel
