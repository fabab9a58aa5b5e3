/*
 * Tells whether the active scene is one of the two game scenes by comparing its name exactly; any
 * other name gives false.
 */
#include "host/game_link.h"

#include <string_view>

#include "engine/world.h"

namespace host {
namespace {

constexpr std::string_view kGameScenes[] = {"GameSceneConveyor", "GameScenePiggy"};

}  // namespace

bool IsGameScene(engine::World& world) {
    const std::string& name = world.activeScene().name();
    for (std::string_view scene : kGameScenes) {
        if (name == scene) return true;
    }
    return false;
}

}  // namespace host
