/*
 * Feeds malformed scenes, templates and names to the asset loader and checks what is left behind.
 * The fixture points the loader at the test fixtures and collects error lines, and most scene text
 * comes from memory through a scene builder set on the world. A failed load has to report the
 * place of the fault, keep the old scene and never wake a component. The components defined here
 * exist to provoke particular errors and to notice a wrong callback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/assets/project_names.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/scene_builder.h"
#include "engine/assets/template.h"
#include "engine/assets/template_reader.h"
#include "engine/log.h"
#include "engine/physics/layers.h"
#include "engine/world.h"

namespace assets_errors_test {

using engine::GameObject;
using engine::Handle;

// Shared by all tests in the process, so SetUp sets it back to zero before each one.
int awakeCount = 0;

// Reads values of a few shapes, and counts how often one comes alive.
class Strict : public engine::ComponentOf<Strict> {
public:
    // All records in the list write to the same field, so only the last count survives. That is
    // enough here, as the tests look at the errors and not at the values.
    void Load(const engine::TemplateReader& values) override {
        values.Read("count", count);
        values.Read("ratio", ratio);
        values.Read("tint", tint);
        values.Read("target", target);
        values.Read("other", other);
        for (const auto& item : values.Items("items"))
            item.Read("count", count);
    }
    void Awake() override { ++awakeCount; }
    // Components built before a fault is found are thrown away without having had Awake. They must
    // not get the matching end callback either, so reaching this point fails the running test.
    void OnDestroy() override { ADD_FAILURE() << "a component that never came alive ended"; }

    int count = 0;
    float ratio = 0;
    engine::Color tint;
    Handle<GameObject> target;
    Handle<Strict> other;
};

// Uses the raw JSON and lets its own exception escape.
class Picky : public engine::ComponentOf<Picky> {
public:
    // The JSON library throws its own out_of_range exception when the key is absent. The loader
    // has to turn that into an ordinary error line with the component's place in front.
    void Load(const engine::TemplateReader& values) override { needed = values.Raw().at("needed"); }
    int needed = 0;
};

namespace left {
// Shares its short name with the class in the other namespace, so a scene that says just "Twin"
// cannot be resolved and the error must list both full names.
class Twin : public engine::ComponentOf<Twin> {};
}  // namespace left
namespace right {
class Twin : public engine::ComponentOf<Twin> {};
}  // namespace right

SPINDREL_REGISTER_COMPONENT(assets_errors_test::Strict)
SPINDREL_REGISTER_COMPONENT(assets_errors_test::Picky)
SPINDREL_REGISTER_COMPONENT(assets_errors_test::left::Twin)
SPINDREL_REGISTER_COMPONENT(assets_errors_test::right::Twin)

const std::string kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";
// Used only as the file name in error messages, since the text itself is handed over from memory.
const std::string kLabel = "assets/scenes/Bad.json";

class AssetsErrorsTest : public ::testing::Test {
protected:
    // The sink goes in first so that errors from the setup are collected too. The asset root must
    // be set before the project settings are loaded, as the layer and tag names used by the cases
    // come from there.
    void SetUp() override {
        awakeCount = 0;
        previousSink = engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
        engine::TemplateLibrary::SetAssetRoot(kFixtures);
        ASSERT_EQ(engine::LoadProjectSettings(world), "");
    }
    // The sink, asset root, layers and tags live outside the fixture and would leak into the next
    // test. The sink also captures this fixture, and the world is destroyed after the error list,
    // so the old sink must be back before the members go.
    void TearDown() override {
        engine::SetLogSink(previousSink);
        engine::TemplateLibrary::SetAssetRoot("");
        engine::Layers::Reset();
        engine::TagNames::Set({});
    }
    // Loads the scene "Bad" from `text`.
    std::string LoadText(const std::string& text) {
        // The lambda holds the text by reference, so a builder is set anew for each load and used
        // while the argument is still alive.
        world.SetSceneBuilder([&text](engine::World&, engine::Scene& scene) {
            return engine::BuildSceneFromJson(scene, text, kLabel);
        });
        return world.LoadSceneNow("Bad");
    }

    engine::World world;
    std::vector<std::string> errors;
    engine::LogSink previousSink;
};

struct BadScene {
    std::string text;
    const char* expected;  // part of the one error line
};

// Puts the text between the list brackets unchanged, so one call can pass several objects
// separated by commas, or something that is no object at all.
std::string Objects(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}
// A scene of one object "A" with one component.
std::string WithComponent(const std::string& component) {
    return Objects(R"({"name": "A", "components": [)" + component + "]}");
}

// The cases run from the whole document down to single values, then to templates and overrides.
// Some sit just past a limit: 3000000000 is above the largest 32-bit int, 2147483647, and 1e300
// fits a double but not a float. 1e400 does not even fit a double, so the JSON parser refuses it
// and the message has no object path. "#-1ffff" has the right length for a colour but a sign where
// a hex digit belongs.
const BadScene kBadScenes[] = {
    {R"({"objects": [)", "assets/scenes/Bad.json: parse error at line 1"},
    {"[]", "assets/scenes/Bad.json: expected an object"},
    {"{}", "assets/scenes/Bad.json: 'objects': expected a list of objects"},
    {R"({"objects": [], "extra": 1})", "'extra': unknown key"},
    {Objects("3"), "assets/scenes/Bad.json: objects[0]: expected an object"},
    {Objects(R"({"name": "A", "postion": [0, 0, 0]})"), "objects[0] (A) > 'postion': unknown key"},
    {Objects(R"({"name": 5})"), "objects[0] > 'name': expected a string"},
    {Objects(R"({"name": "A", "position": [0, 0]})"), "(A) > 'position': expected [x, y, z]"},
    {Objects(R"({"name": "A", "layer": "Nope"})"), "(A) > 'layer': unknown layer 'Nope'"},
    {Objects(R"({"name": "A", "layer": 40})"), "'layer': expected a layer name or a number 0..31"},
    {Objects(R"({"name": "A", "tag": "Slott"})"), "'tag': unknown tag 'Slott'"},
    {Objects(R"({"name": "A", "active": 1})"), "'active': expected true or false"},
    {Objects(R"({"name": "A", "children": {}})"), "(A) > 'children': expected a list"},
    {Objects(R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})"),
     "assets/scenes/Bad.json: objects[0] (A) > children[0] (B) > components[0] (Nope) > 'type': "
     "unknown component type 'Nope'"},
    {WithComponent("{}"), "components[0] > 'type': expected a component type name"},
    {WithComponent(R"({"type": "Twin"})"),
     "'type': component type 'Twin' is ambiguous: assets_errors_test::left::Twin, "
     "assets_errors_test::right::Twin"},
    {WithComponent(R"({"type": "Strict", "count": "x"})"),
     "assets/scenes/Bad.json: objects[0] (A) > components[0] (Strict) > 'count': expected an "
     "integer"},
    {WithComponent(R"({"type": "Strict", "count": 3000000000})"), "'count': integer out of range"},
    {WithComponent(R"({"type": "Strict", "ratio": 1e300})"), "'ratio': number out of range"},
    {WithComponent(R"({"type": "Strict", "ratio": 1e400})"), "Bad.json: number overflow"},
    {WithComponent(R"({"type": "Strict", "tint": [2, 0, 0]})"), "'tint': colour parts lie in 0..1"},
    {WithComponent(R"({"type": "Strict", "tint": [0, 0, 0, 0, 0]})"), "'tint': expected [r, g, b]"},
    {WithComponent(R"({"type": "Strict", "tint": "#12345"})"), "'tint': expected [r, g, b]"},
    {WithComponent(R"({"type": "Strict", "tint": "#-1ffff"})"), "'tint': expected [r, g, b]"},
    {WithComponent(R"({"type": "Strict", "items": [{}, 4]})"), "'items'[1]: expected a record"},
    {WithComponent(R"({"type": "Strict", "items": [{"count": true}]})"),
     "(Strict) > 'items'[0] > 'count': expected an integer"},
    {WithComponent(R"({"type": "Strict", "target": "A/Nowhere"})"),
     "'target': no object at 'A/Nowhere'"},
    {WithComponent(R"({"type": "Strict", "target": 7})"),
     "'target': expected an object path or null"},
    {Objects(R"({"name": "A", "components": [{"type": "Strict", "other": "B"}]}, {"name": "B"})"),
     "'other': 'B' has no assets_errors_test::Strict"},
    {WithComponent(R"({"type": "Picky"})"),
     "objects[0] (A) > components[0] (Picky): [json.exception.out_of_range"},
    {Objects(R"({"template": "nope"})"),
     "objects[0] (nope) > 'template': assets/prefabs/nope.json: cannot read the file"},
    {Objects(R"({"template": "../scenes/Nested"})"), "is not a template name"},
    {Objects(R"({"template": "broken"})"), "'template': assets/prefabs/broken.json: parse error"},
    {Objects(R"({"template": "loop"})"), "'template': template 'loop' contains itself"},
    {Objects(R"({"template": "dangling"})"),
     "assets/scenes/Bad.json: objects[0] (dangling) > assets/prefabs/dangling.json: "
     "components[0] (Strict) > 'target': no object at 'Missing'"},
    {Objects(R"({"template": "widget", "tag": "Slot"})"), "(widget) > 'tag': unknown key"},
    {Objects(R"({"template": "widget", "overrides": {"Leg": {"Probe": {}}}})"),
     "(widget) > 'overrides'['Leg']: the template has no object at this path"},
    {Objects(R"({"template": "widget", "overrides": {"": {"Strict": {}}}})"),
     "'overrides'[''] > Strict: the object has no such component"},
    {Objects(R"({"template": "widget", "overrides": {"Arm": {"Probe": {"target": "X"}}}})"),
     "'overrides'['Arm'] > Probe > 'target': no object at 'X'"},
};

// All cases share one world, so each load also shows that the failure before it left the world
// usable.
TEST_F(AssetsErrorsTest, MalformedSceneGivesOneLineAndKeepsTheOldScene) {
    for (const BadScene& bad : kBadScenes) {
        SCOPED_TRACE(bad.text);
        // Clearing here makes the count of one below apply to this case alone.
        errors.clear();
        EXPECT_NE(LoadText(bad.text), "");
        ASSERT_EQ(errors.size(), 1u);
        // The world puts the scene name in front of the builder's message, so the file label comes
        // second in the logged line.
        EXPECT_EQ(errors[0].rfind("scene 'Bad': assets/scenes/Bad.json: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(bad.expected), std::string::npos) << errors[0];
        // The name of the scene the world starts with, which shows that the failed load did not
        // replace it.
        EXPECT_EQ(world.activeScene().name(), "Untitled");
        EXPECT_EQ(awakeCount, 0);
    }
}

TEST_F(AssetsErrorsTest, TooDeepNestingIsRefused) {
    std::string deep = R"({"name": "leaf"})";
    // Each pass wraps the text in one more parent, giving 101 levels with the leaf. The loader's
    // limit has to lie below that for this test to hold.
    for (int i = 0; i < 100; ++i)
        deep = R"({"name": "n", "children": [)" + deep + "]}";
    EXPECT_NE(LoadText(Objects(deep)).find("objects nest too deeply"), std::string::npos);
}

TEST_F(AssetsErrorsTest, MissingSceneFileIsAnError) {
    world.SetSceneBuilder(engine::JsonSceneBuilder());
    EXPECT_EQ(world.LoadSceneNow("Nowhere"), "assets/scenes/Nowhere.json: cannot read the file");
    // The name would lead out of the scenes folder. Only the failure is checked here, not its
    // wording.
    EXPECT_NE(world.LoadSceneNow("../project"), "");
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(AssetsErrorsTest, MalformedTemplateInstantiatesToNothing) {
    // The faults differ in kind: an unknown component type, a reference to an object that is not
    // there, and a template that contains itself. The last one follows a valid component, which
    // has to vanish without Awake or OnDestroy.
    const char* kBadTemplates[] = {
        R"({"name": "t", "components": [{"type": "Nope"}]})",
        R"({"name": "t", "children": [{"name": "c", "components": [{"type": "Strict",
            "target": "d"}]}]})",
        R"({"name": "t", "children": [{"name": "c", "components": [{"type": "Strict"}]},
            {"template": "loop"}]})",
    };
    GameObject* parent = world.activeScene().CreateObject("parent");
    for (const char* text : kBadTemplates) {
        SCOPED_TRACE(text);
        errors.clear();
        engine::Template bad("t", "assets/prefabs/t.json", nlohmann::json::parse(text));
        EXPECT_EQ(engine::Instantiate(bad, parent), nullptr);
        EXPECT_EQ(engine::Instantiate(bad), nullptr);
        // One line from the call with a parent and one from the call without.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0].rfind("assets/prefabs/t.json: ", 0), 0u) << errors[0];
        EXPECT_EQ(parent->childCount(), 0u);
        // The parent is the only root, so the second call left no half-built copy at the top
        // level.
        EXPECT_EQ(world.activeScene().rootCount(), 1u);
        // A failed build must still leave the building state, or later objects would be treated as
        // part of it.
        EXPECT_FALSE(world.isBuilding());
    }
    // Gives a component left behind by a failed copy the chance to come alive and be counted.
    world.Step(0.02f);
    EXPECT_EQ(awakeCount, 0);
}

TEST_F(AssetsErrorsTest, MissingTemplateIsLoggedOnce) {
    EXPECT_EQ(engine::TemplateLibrary::Get("nope"), nullptr);
    EXPECT_EQ(engine::TemplateLibrary::Get("broken"), nullptr);
    // A missing folder gives an empty list instead of a null, and adds the third error line.
    EXPECT_TRUE(engine::TemplateLibrary::LoadFolder("NoFolder").empty());
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "assets/prefabs/nope.json: cannot read the file");
    // Only the start is compared, because the rest of the line holds the JSON parser's own
    // wording.
    EXPECT_EQ(errors[1].rfind("assets/prefabs/broken.json: ", 0), 0u) << errors[1];
}

}  // namespace assets_errors_test
