#include "game/game_boot.h"

#include <cstdint>
#include <string>

#include "engine/assets/project_settings.h"
#include "engine/assets/scene_builder.h"
#include "engine/assets/template.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "game/level_helper_repository.h"

namespace Spindrel {
namespace {

constexpr std::string_view kSplashScene = "Splash";
constexpr int32_t kLevelIndices[] = {1, 2};

std::string CheckScenes(engine::World& world, const engine::SceneBuilder& builder) {
    for (const std::string& name : world.buildScenes()) {
        engine::Scene scratch(name);
        if (std::string error = builder(world, scratch); !error.empty()) return error;
    }
    return {};
}

std::string CheckLevels() {
    engine::Scene scratch("level check");
    for (int32_t index : kLevelIndices) {
        const engine::Template* level = LevelHelperRepository::GetLevel(index);
        if (!level) {
            return "LEVELS: no single level template with levelIndex " + std::to_string(index);
        }
        if (!engine::Instantiate(*level, scratch.CreateObject(level->name()))) {
            return level->file() + ": the level template does not build (see the log)";
        }
    }
    return {};
}

// Builds every build scene and both level templates into scratch scenes that never come alive
// and are thrown away, so that a broken asset stops the program at start, not in mid-game.
std::string CheckAssets(engine::World& world, const engine::SceneBuilder& builder) {
    world.BeginBuild();
    std::string error = CheckScenes(world, builder);
    if (error.empty()) error = CheckLevels();
    world.EndBuild({});  // wakes nothing
    return error;
}

}  // namespace

std::string BootGame(engine::World& world) {
    if (std::string error = engine::LoadProjectSettings(world); !error.empty()) return error;
    engine::SceneBuilder builder = engine::JsonSceneBuilder();
    world.SetSceneBuilder(builder);
    if (std::string error = CheckAssets(world, builder); !error.empty()) return error;
    return world.LoadSceneNow(kSplashScene);
}

}  // namespace Spindrel
