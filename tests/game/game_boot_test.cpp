#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/world.h"
#include "game/game_boot.h"

namespace GameTests {
namespace {

// Boots from a scratch asset folder. Every case fails on the scenes, before the level
// templates are read: the level repository keeps the first folder it reads for the run.
class BootErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process: CTest runs the cases side by side.
        root = std::filesystem::path(::testing::TempDir()) /
               ("spindrel_boot_assets_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes");
        engine::TemplateLibrary::SetAssetRoot(root.string());
    }
    void TearDown() override {
        engine::TemplateLibrary::SetAssetRoot("");
        std::filesystem::remove_all(root);
    }

    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }

    std::filesystem::path root;
    engine::World world;
};

struct BootCase {
    const char* name;
    const char* project;  // null: no project file
    const char* splash;   // null: no splash scene file
    const char* mention;  // the error names this
};

class BootErrors : public BootErrorTest, public ::testing::WithParamInterface<BootCase> {};

TEST_P(BootErrors, BrokenAssetsStopTheBoot) {
    const BootCase& c = GetParam();
    if (c.project) Write("project.json", c.project);
    if (c.splash) Write("scenes/Splash.json", c.splash);
    const std::string error = Spindrel::BootGame(world);
    EXPECT_NE(error.find(c.mention), std::string::npos) << error;
}

constexpr const char* kProject = R"({"buildScenes": ["Splash", "Missing"], "tags": []})";
constexpr const char* kEmptyScene = R"({"objects": []})";

INSTANTIATE_TEST_SUITE_P(
    Assets, BootErrors,
    ::testing::Values(
        BootCase{"NoProject", nullptr, kEmptyScene, "project.json"},
        BootCase{"MissingScene", kProject, kEmptyScene, "Missing"},
        BootCase{"MalformedScene", kProject, "{\"objects\": [", "Splash"},
        BootCase{"UnknownComponent", kProject,
                 R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})",
                 "NoSuchThing"}),
    [](const ::testing::TestParamInfo<BootCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace GameTests
