/*
 * Connects a button to the offline-earnings pop-up and writes the amount on its label. Awake
 * attaches the click handler, which forwards to OnlyValuePressed, while AssignValue only changes
 * the text.
 */
#include "game/offline_earning_get_only_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "game/offline_earning_pop_up.h"
#include "ui/money_format.h"

namespace Spindrel {

void OfflineEarningGetOnlyButton::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<OfflineEarningGetOnlyButton>;
    static constexpr engine::Field<OfflineEarningGetOnlyButton> kFields[] = {
        F::Value<&OfflineEarningGetOnlyButton::earningsAmountText>("earningsAmountText"),
        F::Value<&OfflineEarningGetOnlyButton::offlineEarningPopUp>("offlineEarningPopUp"),
    };
    engine::LoadFields(values, *this, kFields);
}

void OfflineEarningGetOnlyButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->AddListener([this] {
            // The pop-up is looked up at each click, not when the listener is added, so a handle
            // that is empty at that moment makes the click do nothing.
            if (OfflineEarningPopUp* popUp = offlineEarningPopUp.Get()) popUp->OnlyValuePressed();
        });
    }
}

void OfflineEarningGetOnlyButton::AssignValue(int32_t amount) {
    // The amount goes into the text only and is not stored here.
    if (engine::Label* label = earningsAmountText.Get())
        label->text = "只获取" + MoneyFormat(amount);
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::OfflineEarningGetOnlyButton)
