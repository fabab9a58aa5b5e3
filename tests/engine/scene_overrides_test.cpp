/*
 * Checks how a scene that names a base and a list of overrides resolves to a full object list, and
 * how exactly errors point to the file and key at fault. Each test gets a scratch asset folder
 * with the base on disk; variants are passed in as JSON values, or written to disk where loading
 * by name is tested. Resolving reports errors by exception, while loading a scene into a world
 * returns them as text. The asset root is set through a static call, so teardown clears it again.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_error.h"
#include "engine/assets/scene_builder.h"
#include "engine/assets/scene_document.h"
#include "engine/assets/template.h"
#include "engine/world.h"

namespace scene_overrides_test {

using nlohmann::json;

constexpr const char* kLabel = "assets/scenes/Variant.json";

// Tests address this by position: objects[0] is Sounds with its child merge, objects[1] is Score.
// Counter is not a registered component type, which resolving accepts and building a world does
// not.
const json kBase = json::parse(R"({"objects": [
    {"name": "Sounds", "children": [{"name": "merge", "position": [0, 1, 0]}]},
    {"name": "Score", "active": true, "components": [
        {"type": "Counter", "limits": {"areas": 4, "lines": 2}, "steps": [1, 2, 3], "label": "a"}]}
]})");

// A scratch asset folder holding the base scene "base/Game".
class SceneOverridesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = std::filesystem::path(::testing::TempDir()) /
               ("spindrel_scene_overrides_" + std::to_string(::getpid()));
        // Clears what a run that ended before its teardown may have left under the same id.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes" / "base");
        engine::TemplateLibrary::SetAssetRoot(root.string());
        Write("scenes/base/Game.json", kBase.dump());
    }
    void TearDown() override {
        engine::TemplateLibrary::SetAssetRoot("");
        std::filesystem::remove_all(root);
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test reads it. The folder must exist already, as opening a stream creates none.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }

    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    static json Variant(const json& overrides) {
        return {{"base", "base/Game"}, {"overrides", overrides}};
    }

    std::filesystem::path root;
};

TEST_F(SceneOverridesTest, OverridesChangeOnlyTheValuesTheyName) {
    json overrides = json::parse(R"([
        {"object": "Score", "component": "Counter", "values": {"limits": {"areas": 3}, "steps": [7]}},
        {"object": "Sounds/merge", "values": {"position": [2, 2, 2]}},
        {"object": "Score", "values": {"active": false}}
    ])");
    json expected = kBase["objects"];
    // Objects merge key by key, so limits keeps its lines value of 2 when only areas is
    // overridden.
    expected[1]["components"][0]["limits"]["areas"] = 3;
    // Arrays are replaced whole, not index by index: [1, 2, 3] becomes [7], not [7, 2, 3].
    expected[1]["components"][0]["steps"] = {7};
    expected[0]["children"][0]["position"] = {2, 2, 2};
    expected[1]["active"] = false;

    EXPECT_EQ(engine::ResolveSceneObjects(Variant(overrides), kLabel), expected);
    EXPECT_EQ(engine::ResolveSceneObjects(Variant(json::array()), kLabel), kBase["objects"]);
    // A scene without a base resolves to its own objects.
    EXPECT_EQ(engine::ResolveSceneObjects(kBase, kLabel), kBase["objects"]);
}

struct ErrorCase {
    const char* name;
    const char* overrides;
    const char* mention;  // after the file's label
};

// Adds only the parameter interface, because the fixture already derives from Test; TestWithParam
// would bring in a second Test base.
class OverrideErrors : public SceneOverridesTest,
                       public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(OverrideErrors, NameTheFileAndTheKey) {
    const ErrorCase& c = GetParam();
    std::string error;
    try {
        engine::ResolveSceneObjects(Variant(json::parse(c.overrides)), kLabel);
    } catch (const engine::AssetError& e) {
        error = e.what();
    }
    // Searching backwards from position 0 can match only there, so this tests for a prefix. If
    // nothing was thrown, error is empty and the check fails.
    EXPECT_EQ(error.rfind(std::string(kLabel) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.mention), std::string::npos) << error;
}

// Empty values in the first cases show that the target is looked up even when there is nothing to
// change. Score has no children in the base, yet TreeChange expects the message about the tree, so
// that rule comes before the one for missing keys.
INSTANTIATE_TEST_SUITE_P(
    Scenes, OverrideErrors,
    ::testing::Values(
        ErrorCase{"MissingObject", R"([{"object": "Scor", "values": {}}])",
                  "'overrides'[0] > 'object': the base has no object at 'Scor'"},
        ErrorCase{"MissingChild", R"([{"object": "Sounds/purchase", "values": {}}])",
                  "no object at 'Sounds/purchase'"},
        ErrorCase{"MissingComponent",
                  R"([{"object": "Sounds", "component": "Counter", "values": {}}])",
                  "'overrides'[0] > 'component': 'Sounds' has no Counter in the base"},
        ErrorCase{"MisspeltKey",
                  R"([{"object": "Score", "component": "Counter", "values": {"limit": 1}}])",
                  "'overrides'[0] > 'values' > 'limit': the base has no such key"},
        ErrorCase{"MisspeltNestedKey",
                  R"([{"object": "Score", "component": "Counter",
                       "values": {"limits": {"area": 1}}}])",
                  "'overrides'[0] > 'values' > 'limits' > 'area': the base has no such key"},
        ErrorCase{"OtherKind",
                  R"([{"object": "Score", "component": "Counter", "values": {"label": 3}}])",
                  "'label': expected string as in the base"},
        ErrorCase{"TreeChange", R"([{"object": "Score", "values": {"children": []}}])",
                  "'children': overrides change values, not the tree"},
        ErrorCase{"UnknownOverrideKey", R"([{"object": "Score", "value": {}}])",
                  "'overrides'[0] > 'value': unknown key"}),
    [](const ::testing::TestParamInfo<ErrorCase>& tested) { return tested.param.name; });

TEST_F(SceneOverridesTest, BaseErrorsNameTheFileAndItsBase) {
    // This scene becomes an error only when used as a base: a base may not have a base of its own,
    // so inheritance is one level deep.
    Write("scenes/base/Nested.json", R"({"base": "base/Game"})");
    struct Case {
        json doc;
        const char* mention;
    } cases[] = {
        {{{"base", "base/Missing"}}, "'base': assets/scenes/base/Missing.json: cannot read"},
        {{{"base", "../Game"}}, "'base': expected the name of a scene file"},
        {{{"base", "base/Nested"}}, "assets/scenes/base/Nested.json: 'base': a base scene has no"},
        {{{"base", "base/Game"}, {"objects", json::array()}}, "'objects': unknown key"},
    };
    // The mention may stand anywhere in the text, as an error inside the base names that file too.
    // Paths in messages begin with assets/ although the real root is the scratch folder.
    for (const Case& c : cases) {
        std::string error;
        try {
            engine::ResolveSceneObjects(c.doc, kLabel);
        } catch (const engine::AssetError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.mention), std::string::npos) << error;
    }
}

TEST_F(SceneOverridesTest, BuildErrorsNameTheVariantAndItsBase) {
    Write("scenes/Variant.json", Variant(json::array()).dump());
    engine::World world;
    world.SetSceneBuilder(engine::JsonSceneBuilder());
    // Sounds has no components, so the first failure is in objects[1]. That index refers to the
    // resolved list, and the message names both files the list came from.
    EXPECT_EQ(
        world.LoadSceneNow("Variant"),
        "assets/scenes/Variant.json (base assets/scenes/base/Game.json): objects[1] (Score) > "
        "components[0] (Counter) > 'type': unknown component type 'Counter'");
}

TEST_F(SceneOverridesTest, AFileReadsAgainWhenItsTextChanges) {
    Write("scenes/Plain.json", R"({"objects": [{"name": "A"}]})");
    EXPECT_EQ(engine::SceneFileJson("Plain")["objects"][0]["name"], "A");
    // The new text has the same length as the old and follows at once, so a check by file size
    // alone would miss the change.
    Write("scenes/Plain.json", R"({"objects": [{"name": "B"}]})");
    EXPECT_EQ(engine::SceneFileJson("Plain")["objects"][0]["name"], "B");
}

}  // namespace scene_overrides_test
