#pragma once

#include "engine/transform.h"

namespace Core::Utility {

struct TransformHelper {
    // Destroys every child present now; they go at the end of the frame.
    static void DestroyChildren(engine::Transform& parent);
};

}  // namespace Core::Utility
