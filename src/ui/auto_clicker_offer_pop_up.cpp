/*
 * Supplies the auto-clicker parts of an offer pop-up: the text, the reward, the effect of
 * declining and the button that declines. The score and UI managers are looked up at each use, and
 * a step whose manager is missing does nothing.
 */
#include "ui/auto_clicker_offer_pop_up.h"

#include "config/saved_keys.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "game/score_manager.h"
#include "game/timed_boosts.h"
#include "ui/auto_clicker_offer_no_thanks_button.h"
#include "ui/ui_manager.h"

namespace Spindrel {

void AutoClickerOfferPopUp::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<AutoClickerOfferPopUp>;
    static constexpr engine::Field<AutoClickerOfferPopUp> kFields[] = {
        F::Value<&AutoClickerOfferPopUp::autoClickerOfferNoThanksButton>(
            "autoClickerOfferNoThanksButton"),
        F::Value<&AutoClickerOfferPopUp::offerText>("offerText"),
    };
    engine::LoadFields(values, *this, kFields);
}

void AutoClickerOfferPopUp::Start() {
    UpdateText();
}

void AutoClickerOfferPopUp::IncomeOfferPopUpOpen() {
    OpenOnce(SavedKeys::kIsAutoClickerOfferShowed);
}

// Reads the auto-clicker level at the moment of the call; a level that changes later shows only
// after another call.
void AutoClickerOfferPopUp::UpdateText() {
    const auto* score = Managers::ScoreManager::Instance.Get();
    engine::Label* label = offerText.Get();
    if (score && label) {
        label->text =
            OfferDurationText("增益自动点击器 ", AutoClickerDuration(score->autoClickerLevel));
    }
}

void AutoClickerOfferPopUp::Grant() {
    // The same ScoreManager call that the auto-clicker button makes after its advert, so both ways
    // grant alike.
    if (auto* score = Managers::ScoreManager::Instance.Get()) score->AutoClickerButton();
}

void AutoClickerOfferPopUp::Decline() {
    if (auto* ui = Managers::UIManager::Instance.Get()) ui->ChangeVisibilityOfAutoClicker(true);
}

engine::GameObject* AutoClickerOfferPopUp::NoThanksButton() const {
    const AutoClickerOfferNoThanksButton* button = autoClickerOfferNoThanksButton.Get();
    return button ? &button->gameObject() : nullptr;
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::AutoClickerOfferPopUp)
