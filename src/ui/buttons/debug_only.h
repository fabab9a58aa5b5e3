#pragma once

#include <optional>
#include <string>

#include "engine/component.h"

namespace Spindrel::UI {

// Hides its object, the holder of the debug buttons, unless the deployment setting "debug"
// (or the environment's SPINDREL_DEBUG) is "1".
class DebugOnly : public engine::ComponentOf<DebugOnly> {
public:
    // Whether the deployment value `setting` turns debugging on.
    static bool IsDebugOn(const std::optional<std::string>& setting);

    void Awake() override;
};

}  // namespace Spindrel::UI
