#pragma once

#include <cstdint>

namespace engine {
class Template;
}

namespace Spindrel {

// The level templates of the folder "LEVELS", read on first use. Lookups return templates;
// instantiating one is the caller's business.
class LevelHelperRepository {
public:
    // The one template whose level root has `level` as its levelIndex; null, with a logged
    // error, when none or more than one has it.
    static const engine::Template* GetLevel(int32_t level);
    // A template drawn through the seeded generator; null when the folder holds none.
    static const engine::Template* GetRandomLevel();
    static int32_t LevelHelperCount();
};

}  // namespace Spindrel
