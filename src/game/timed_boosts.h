#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/tween/tween.h"
#include "engine/visual/ring_shape.h"
#include "engine/visual/text_mesh.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Spindrel {

// A timer ring starts a little beyond a full turn, so that it reads as closed.
inline constexpr float kFullRingRadians = 6.5f;
// The auto clicker stops growing after this many grants.
inline constexpr int32_t kLongestAutoClickerLevel = 3;

// Seconds the auto clicker lasts after `autoClickerLevel` grants: the remote start value plus
// the remote increment for each grant up to the third (0 without the remote holder).
float AutoClickerDuration(int32_t autoClickerLevel);
// Seconds double income lasts: the remote "incomeOfferTime" (0 without the remote holder).
float IncomeOfferDuration();

// The whole seconds of `seconds`, cut towards zero, in plain digits.
std::string WholeSecondsText(float seconds);

// A boost's ring and seconds label, running down together.
struct BoostCountdown {
    engine::Handle<engine::RingShape> ring;
    engine::Handle<engine::TextMesh> label;

    // A full ring and the whole `seconds` in the label; either part may be missing.
    void Fill(float seconds) const;
    // Runs the ring from its angle now and the seconds left from `seconds` down to 0, both
    // linearly over `seconds` of game time; after every step the label shows the whole seconds
    // left and `onRemained` gets them. The tween ends early when `owner` dies.
    engine::Tween Run(engine::Object& owner, float seconds,
                      std::function<void(float)> onRemained = {}) const;
};

// Shows or hides the boost button of board `level` (1 or 2); other levels change nothing.
void SetBoardButtonActive(engine::GameObject* level1Button, engine::GameObject* level2Button,
                          int32_t level, bool value);

}  // namespace Spindrel
