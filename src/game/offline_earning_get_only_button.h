#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/label.h"

namespace Spindrel {

class OfflineEarningPopUp;

// The take-only button of the offline-earnings pop-up: a press takes the plain amount.
//
// Template values: "earningsAmountText", "offlineEarningPopUp".
class OfflineEarningGetOnlyButton : public engine::ComponentOf<OfflineEarningGetOnlyButton> {
public:
    engine::Handle<engine::Label> earningsAmountText;
    engine::Handle<OfflineEarningPopUp> offlineEarningPopUp;

    void Load(const engine::TemplateReader& values) override;
    // A press on this object's button takes the plain amount.
    void Awake() override;

    // The label: "只获取" followed directly by the money format of `amount`.
    void AssignValue(int32_t amount);
};

}  // namespace Spindrel
