#pragma once

#include <optional>

#include "app/advert_overlay.h"
#include "app/draw_list.h"

namespace engine {
class World;
}
namespace platform {
class SimulatedAdNetwork;
}

namespace app {

class Locales;
class PictureCatalog;

// The advert the network shows now, if any.
std::optional<AdvertShowing> ShowingAdvert(const platform::SimulatedAdNetwork& ads);

// What the screen shows this frame: the world and, above it, the advert being shown, with
// every text in the language the player chose.
DrawList ComposeFrame(engine::World& world, ScreenSize size, const PictureCatalog& pictures,
                      Locales& locales, const platform::SimulatedAdNetwork& ads);

}  // namespace app
