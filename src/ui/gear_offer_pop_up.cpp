#include "ui/gear_offer_pop_up.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "game/score_manager.h"
#include "ui/gear_offer_no_thanks_button.h"

namespace Spindrel {
namespace {

// The level offered: one below the best gear over both boards; 0 without a score manager.
int32_t OfferedLevel() {
    const auto* score = Managers::ScoreManager::Instance.Get();
    return score ? std::max(score->maxGearLevel, score->maxGearLevelLv2) - 1 : 0;
}

}  // namespace

void GearOfferPopUp::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<GearOfferPopUp>;
    static constexpr engine::Field<GearOfferPopUp> kFields[] = {
        F::Value<&GearOfferPopUp::gearOfferNoThanksButtonSc>("gearOfferNoThanksButtonSc"),
        F::Value<&GearOfferPopUp::icon>("icon"),
        F::Value<&GearOfferPopUp::icons>("icons"),
        F::Value<&GearOfferPopUp::levelText>("levelText"),
    };
    engine::LoadFields(values, *this, kFields);
}

void GearOfferPopUp::GearOfferPopUpOpen() {
    const int32_t level = OfferedLevel();
    engine::Image* image = icon.Get();
    if (image && level >= 1 && static_cast<std::size_t>(level) <= icons.size()) {
        image->sprite = icons[static_cast<std::size_t>(level - 1)];
    }
    if (engine::Label* label = levelText.Get()) label->text = '+' + std::to_string(level);
    Show();
}

void GearOfferPopUp::Grant() {
    auto* score = Managers::ScoreManager::Instance.Get();
    const int32_t level = OfferedLevel();
    if (score && level >= 1) score->AddNewGearFromOffer(level);
}

engine::GameObject* GearOfferPopUp::NoThanksButton() const {
    const GearOfferNoThanksButton* button = gearOfferNoThanksButtonSc.Get();
    return button ? &button->gameObject() : nullptr;
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::GearOfferPopUp)
