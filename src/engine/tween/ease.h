#pragma once

namespace engine {

// Shapes of a tween's progress over its duration.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, InOutBack };

// Eased progress at linear progress `t` in [0, 1]: 0 at 0 and 1 at 1; the Back shapes leave
// [0, 1] on the way.
float Evaluate(Ease ease, float t);

}  // namespace engine
