#pragma once

#include "engine/component.h"

namespace Spindrel::UI {

// The two buttons of the upgrade menu that only close it; each acts through the button on its
// own object.
class ClaimButton : public engine::ComponentOf<ClaimButton> {
public:
    void Awake() override;
};

class CloseButton : public engine::ComponentOf<CloseButton> {
public:
    void Awake() override;
};

}  // namespace Spindrel::UI
