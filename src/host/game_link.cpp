#include "sim/game_link.h"

#include <string_view>

#include "engine/world.h"
#include "game/game_boot.h"

namespace sim {
namespace {

constexpr std::string_view kGameScenes[] = {"GameSceneConveyor", "GameScenePiggy"};

}  // namespace

std::string BootGame(engine::World& world) {
    return Spindrel::BootGame(world);
}

bool IsGameScene(engine::World& world) {
    const std::string& name = world.activeScene().name();
    for (std::string_view scene : kGameScenes) {
        if (name == scene) return true;
    }
    return false;
}

}  // namespace sim
