/*
 * Builds one frame in a fixed order: the world, the advert overlay above it if a show is pending,
 * then translation. Translation runs last so that the overlay's texts pass through the chosen
 * locale along with the world's.
 */
#include "app/frame_compose.h"

#include "app/locale.h"
#include "app/shown_settings.h"
#include "platform/simulated_ad_network.h"

namespace app {

std::optional<AdvertShowing> ShowingAdvert(const platform::SimulatedAdNetwork& ads) {
    std::optional<float> remaining = ads.PendingShow();
    if (!remaining) return std::nullopt;
    return AdvertShowing{*remaining, ads.Policy().watchSeconds};
}

DrawList ComposeFrame(engine::World& world, ScreenSize size, const PictureCatalog& pictures,
                      Locales& locales, const platform::SimulatedAdNetwork& ads) {
    DrawList list = BuildDrawList(world, size, pictures);
    if (std::optional<AdvertShowing> advert = ShowingAdvert(ads)) {
        AddAdvertOverlay(*advert, size, list.commands);
    }
    TranslateTexts(list, locales.For(ReadSettings(world).language));
    return list;
}

}  // namespace app
