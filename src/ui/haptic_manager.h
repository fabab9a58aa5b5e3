#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace Spindrel::Managers {

// The haptics entry point the game calls at presses, hits and upgrades.
class HapticManager : public engine::ComponentOf<HapticManager> {
public:
    // soft/light and warning/failure share a value; there is no 5.
    enum class HapticType {
        selection = 0,
        soft = 1,
        light = 1,
        medium = 2,
        heavy = 3,
        success = 4,
        warning = 6,
        failure = 6,
    };

    static inline engine::Handle<HapticManager> Instance;

    void Awake() override;

    // Plays through the installed haptics service while the vibration setting is on.
    static void PlayHaptic(HapticType type);
};

}  // namespace Spindrel::Managers
