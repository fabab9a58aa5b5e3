#pragma once

#include <string_view>

#include "engine/object.h"
#include "engine/ui/label.h"
#include "ui/offer_pop_up.h"

namespace Spindrel {

class AutoClickerOfferNoThanksButton;

// The once-only offer of one auto clicker, as long as the next one granted lasts.
//
// Template values: "autoClickerOfferNoThanksButton", "offerText".
class AutoClickerOfferPopUp : public engine::ComponentOf<AutoClickerOfferPopUp, OfferPopUp> {
public:
    engine::Handle<AutoClickerOfferNoThanksButton> autoClickerOfferNoThanksButton;
    engine::Handle<engine::Label> offerText;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;

    // Saves the offer as shown and opens it (it bears the income offer's name).
    void IncomeOfferPopUpOpen();
    void UpdateText();
    std::string_view Source() const override { return "auto_clicker_offer"; }

protected:
    void Grant() override;
    // Turning the offer down still unlocks the auto-clicker button.
    void Decline() override;
    engine::GameObject* NoThanksButton() const override;
};

}  // namespace Spindrel
