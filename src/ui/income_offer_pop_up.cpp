#include "ui/income_offer_pop_up.h"

#include "config/saved_keys.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "game/score_manager.h"
#include "game/timed_boosts.h"
#include "ui/income_offer_no_thanks_button.h"
#include "ui/ui_manager.h"

namespace Spindrel {

void IncomeOfferPopUp::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<IncomeOfferPopUp>;
    static constexpr engine::Field<IncomeOfferPopUp> kFields[] = {
        F::Value<&IncomeOfferPopUp::incomeOfferNoThanksButtonSc>("incomeOfferNoThanksButtonSc"),
        F::Value<&IncomeOfferPopUp::offerText>("offerText"),
    };
    engine::LoadFields(values, *this, kFields);
}

void IncomeOfferPopUp::Start() {
    UpdateText();
}

void IncomeOfferPopUp::IncomeOfferPopUpOpen() {
    OpenOnce(SavedKeys::kIsIncomeOfferShowed);
}

void IncomeOfferPopUp::UpdateText() {
    if (engine::Label* label = offerText.Get()) {
        label->text = OfferDurationText("x2金钱 ", IncomeOfferDuration());
    }
}

void IncomeOfferPopUp::Grant() {
    if (auto* score = Managers::ScoreManager::Instance.Get()) score->X2IncomeOfferGained();
}

void IncomeOfferPopUp::Decline() {
    if (auto* ui = Managers::UIManager::Instance.Get()) ui->ChangeVisibilityOfx2Income(true);
}

engine::GameObject* IncomeOfferPopUp::NoThanksButton() const {
    const IncomeOfferNoThanksButton* button = incomeOfferNoThanksButtonSc.Get();
    return button ? &button->gameObject() : nullptr;
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::IncomeOfferPopUp)
