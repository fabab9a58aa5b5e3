#pragma once

#include <string_view>

namespace Spindrel {

// Clip names of the game's sound effects: each is an audio source of the scene's "Sounds"
// object, and the front end plays the file of that name.
namespace SoundClips {
inline constexpr std::string_view kPurchase = "purchase";  // a new gear in a waiting slot
inline constexpr std::string_view kMerge = "merge";
inline constexpr std::string_view kPlace = "place";      // a gear set down in a slot
inline constexpr std::string_view kCoins = "coins";      // coins reaching the collecting area
inline constexpr std::string_view kArea = "area";        // an area or extension opened
inline constexpr std::string_view kOffline = "offline";  // offline earnings paid out
inline constexpr std::string_view kAdvert = "advert";    // a watched advert's reward
}  // namespace SoundClips

// Plays the scene's audio source of that clip once, over whatever plays; nothing when the
// scene has none. Whether it is heard is the front end's matter (the sound setting).
void PlaySoundEffect(std::string_view clip);

}  // namespace Spindrel
