#pragma once

#include "engine/component.h"

namespace Spindrel::UI {

// Markers a scene may put on a waiting screen and its parts; they do nothing.
class RUIWaiting : public engine::ComponentOf<RUIWaiting> {};
class RUIWaitingChild : public engine::ComponentOf<RUIWaitingChild> {};

}  // namespace Spindrel::UI
