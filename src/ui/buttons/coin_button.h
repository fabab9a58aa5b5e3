#pragma once

#include "core/ui_button.h"
#include "engine/component.h"

namespace Spindrel::UI {

// A debug button: 10 000 000 straight into the wallet. It bypasses the money change, so it is
// not saved until the next change, counts nothing towards lifetime earnings and raises no
// milestone.
class CoinButton : public engine::ComponentOf<CoinButton, Core::UI::UIButton> {
public:
    static constexpr double kGift = 10'000'000;

protected:
    void DoAction() override;
};

}  // namespace Spindrel::UI
