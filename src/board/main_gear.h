#pragma once

#include "engine/component.h"

namespace Spindrel {

// The driven gear of a board; its turning and contacts come with the gear train.
class MainGear : public engine::ComponentOf<MainGear> {
public:
    float currentSpeed = 0;  // degrees per second
};

}  // namespace Spindrel
