#pragma once

#include <memory>
#include <string>

#include "app/draw_list.h"
#include "app/front_end_services.h"
#include "app/locale.h"
#include "engine/world.h"
#include "host/game_host.h"

namespace app {

class PictureCatalog;

// A new game on a 540 x 960 screen stepped at a fixed 1/60 s a frame with a fixed seed and
// clock, so that the same number of seconds always gives the same frame.
class OffscreenGame {
public:
    static constexpr ScreenSize kScreen{540, 960};

    // Null, with `error` set, when the game does not start. A language other than empty is
    // saved as the player's choice first.
    static std::unique_ptr<OffscreenGame> Start(const std::string& variant, std::string& error,
                                                const std::string& language = "");

    // Steps whole frames until at least `seconds` have gone by.
    void Run(double seconds) { host_.runner().StepSeconds(seconds); }
    engine::World& world() { return host_.world(); }
    DrawList Frame(const PictureCatalog& pictures);

private:
    explicit OffscreenGame(std::unique_ptr<FrontEndServices> services);

    std::unique_ptr<FrontEndServices> services_;  // outlives the world that calls it
    Locales locales_;
    host::GameHost host_;
};

}  // namespace app
