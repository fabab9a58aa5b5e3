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

class PictureCatalog;

// The advert the network shows now, if any.
std::optional<AdvertShowing> ShowingAdvert(const platform::SimulatedAdNetwork& ads);

// What the screen shows this frame: the world and, above it, the advert being shown.
DrawList ComposeFrame(engine::World& world, ScreenSize size, const PictureCatalog& pictures,
                      const platform::SimulatedAdNetwork& ads);

}  // namespace app
