#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/scene_builder.h"
#include "engine/assets/template.h"
#include "engine/random.h"
#include "engine/world.h"
#include "host/installed_services.h"
#include "platform/deployment.h"
#include "platform/json_remote_config.h"
#include "platform/memory_analytics.h"
#include "platform/memory_prefs_store.h"

namespace ConfigTests {

// The component values of tests/config/fixtures/<name>.json, the values the scenes ship.
inline nlohmann::json Fixture(std::string_view name) {
    const std::filesystem::path path =
        std::filesystem::path(__FILE__).parent_path() / "fixtures" / (std::string(name) + ".json");
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

// One scene object holding one component.
inline nlohmann::json Object(std::string_view name, nlohmann::json component) {
    return {{"name", name}, {"components", nlohmann::json::array({std::move(component)})}};
}

// A world on in-memory services whose scenes are built from objects given as JSON. Tests fill
// `prefs` and `remote` before loading a scene.
class ConfigWorld : public ::testing::Test {
protected:
    static constexpr uint64_t kSeed = 7;

    ConfigWorld() {
        engine::Random::Seed(kSeed);
        world.SetSceneBuilder([this](engine::World&, engine::Scene& scene) {
            return engine::BuildSceneFromJson(scene, sceneText, "test scene");
        });
    }

    // Replaces the current scene by one of `objects`; an empty text or the load error.
    std::string LoadScene(nlohmann::json objects) {
        sceneText = nlohmann::json{{"objects", std::move(objects)}}.dump();
        return world.LoadSceneNow("Test");
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(1.0f / 60);
    }

    platform::MemoryPrefsStore prefs;
    platform::JsonRemoteConfig remote;
    platform::MemoryAnalytics analytics;
    platform::Deployment deployment =
        platform::Deployment::Load(engine::TemplateLibrary::AssetRoot());
    host::InstalledServices installed{
        {.prefs = &prefs, .remote = &remote, .analytics = &analytics, .deployment = &deployment}};
    engine::World world;
    std::string sceneText;
};

}  // namespace ConfigTests
