#pragma once

#include "engine/component.h"

namespace Spindrel::UI {

// Opens the settings panel, or closes it when it is open.
class SettingsButton : public engine::ComponentOf<SettingsButton> {
public:
    void Awake() override;

private:
    void OnPress();
};

}  // namespace Spindrel::UI
