/*
 * Runs a game with no window: `Start` builds the services and boots the host on them, after which
 * the caller steps it and asks for frames.
 */
#include "app/offscreen_game.h"

#include "app/frame_compose.h"

namespace app {
namespace {
constexpr uint64_t kSeed = 1;
}  // namespace

// Members initialise in declaration order, so `services_` is already filled when `host_` reads
// from it.
OffscreenGame::OffscreenGame(std::unique_ptr<FrontEndServices> services)
    : services_(std::move(services)),
      host_(services_->Installed(), {.seed = kSeed, .clock = services_->offscreenClock}) {
    world().input().screenWidth = kScreen.width;
    world().input().screenHeight = kScreen.height;
}

std::unique_ptr<OffscreenGame> OffscreenGame::Start(const std::string& variant, std::string& error,
                                                    const std::string& language) {
    std::unique_ptr<FrontEndServices> services = OffscreenServices(variant, language);
    // `make_unique` cannot reach the private constructor.
    std::unique_ptr<OffscreenGame> game(new OffscreenGame(std::move(services)));
    error = game->host_.Boot();
    if (!error.empty()) return nullptr;
    return game;
}

DrawList OffscreenGame::Frame(const PictureCatalog& pictures) {
    return ComposeFrame(world(), kScreen, pictures, locales_, services_->ads);
}

}  // namespace app
