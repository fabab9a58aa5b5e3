#pragma once

#include "engine/component.h"

namespace Spindrel::UI {

// The change-name icon on the player's row: opens the name pop-up with an empty field.
//
// Every row carries one, and a row template cannot refer to the pop-up, so the field, message
// and frame are the ones the pop-up's CancelNickChangeButton holds.
class OpenChangeNickTab : public engine::ComponentOf<OpenChangeNickTab> {
public:
    void Awake() override;

private:
    void OnPress();
};

}  // namespace Spindrel::UI
