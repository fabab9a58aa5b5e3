#pragma once

#include "engine/component.h"

namespace Spindrel {

// The tutorial hand.
class Finger : public engine::ComponentOf<Finger> {};

}  // namespace Spindrel
