#pragma once

#include <cstdint>
#include <string>

namespace Spindrel {

// What the player is told, in the game's own texts, when the save could not be read and an
// older copy of it was brought back `lostSeconds` after it was made.
std::string RestoredSaveText(int64_t lostSeconds);

}  // namespace Spindrel
