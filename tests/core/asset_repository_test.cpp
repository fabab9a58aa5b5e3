/*
 * Checks that a repository loads its folder lazily and keeps the result. A loader passed to the
 * constructor replaces the default one, which lets the first test count loads without touching
 * files; the last test goes through the default loader and the fixture folder.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/asset_repository.h"
#include "engine/assets/template.h"
#include "fixture_assets.h"

namespace CoreTests {

// Stands for a level root: the fixture level templates name it on their root.
struct LevelRoot {};

TEST(AssetRepositoryTest, ReadsTheFolderOnceOnFirstUse) {
    const engine::Template level("Level1", "LEVELS/Level1.json", nlohmann::json::object());
    std::vector<std::string> loads;
    // Notes the path of each call, so loads shows both when and how often the repository reads.
    Core::AssetRepository<LevelRoot> repository("LEVELS", [&](std::string_view path) {
        loads.emplace_back(path);
        return std::vector<const engine::Template*>{&level};
    });
    EXPECT_TRUE(loads.empty());

    const auto& first = repository.Items();
    const auto& second = repository.Items();
    EXPECT_EQ(loads, std::vector<std::string>{"LEVELS"});
    // Equal addresses show that the second call returns the same stored list, not a fresh copy.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, std::vector<const engine::Template*>{&level});
}

TEST(AssetRepositoryTest, AMissingPathIsAnArgumentError) {
    try {
        // The constructor itself must throw, before Items is ever called.
        Core::AssetRepository<LevelRoot> repository("");
        FAIL() << "no error for an empty path";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "resourcesPath");
    }
}

TEST(AssetRepositoryTest, DefaultLoaderKeepsTheTemplatesWhoseRootCarriesTheType) {
    FixtureAssets assets;
    Core::AssetRepository<LevelRoot> repository("LEVELS");
    std::vector<std::string> names;
    for (const engine::Template* level : repository.Items()) {
        names.push_back(level->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Level1", "Level2"}));
}

}  // namespace CoreTests
