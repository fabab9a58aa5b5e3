#pragma once

#include "board/main_gear.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace Spindrel::Managers {

// Owner of every interface reference and the one place that formats money. The display
// operations are filled in with the heads-up display; start-up and the score manager call them.
class UIManager : public engine::ComponentOf<UIManager> {
public:
    static inline engine::Handle<UIManager> Instance;

    engine::Handle<MainGear> mainGear;
    engine::Handle<MainGear> mainGearLv2;

    void Awake() override;

    void UpdateMoneyText() {}
    void UpdateIncrementals() {}
    void ChangeButtonsActivities() {}
    void ChangeActivityOfNextLevelButton() {}
    void GearOfferPopUpOpen() {}
    void AssignToggleValues() {}
    void AssignIncomeTextValue() {}
    engine::Routine AssignIncomeTextValueFirst();
    engine::Routine OpenOfflineEarningPopUp();
};

}  // namespace Spindrel::Managers
