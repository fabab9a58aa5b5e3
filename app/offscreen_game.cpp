#include "app/offscreen_game.h"

#include "app/frame_compose.h"
#include "app/game_start.h"

namespace app {
namespace {
constexpr uint64_t kSeed = 1;
}  // namespace

OffscreenGame::OffscreenGame(std::unique_ptr<FrontEndServices> services)
    : services_(std::move(services)), runner_(world_) {
    world_.input().screenWidth = kScreen.width;
    world_.input().screenHeight = kScreen.height;
    runner_.SetClock(services_->offscreenClock);
}

std::unique_ptr<OffscreenGame> OffscreenGame::Start(const std::string& variant, std::string& error,
                                                    const std::string& language) {
    std::unique_ptr<FrontEndServices> services = OffscreenServices(variant, language);
    services->Install();
    std::unique_ptr<OffscreenGame> game(new OffscreenGame(std::move(services)));
    error = StartGame(game->world_, kSeed);
    if (!error.empty()) return nullptr;
    return game;
}

DrawList OffscreenGame::Frame(const PictureCatalog& pictures) {
    return ComposeFrame(world_, kScreen, pictures, locales_, services_->ads);
}

}  // namespace app
