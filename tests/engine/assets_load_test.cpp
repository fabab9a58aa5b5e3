/*
 * Loads valid project settings, scenes and templates from the fixtures folder and checks the
 * objects that result. A probe component reads a label and some references, then writes to a
 * shared journal as it comes alive, so tests can compare the order of callbacks and see which
 * references were set by then. Other tests look at placement, overrides, independent template
 * copies and folder order. The last one runs the value reader directly on JSON text, with no scene
 * involved.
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

namespace assets_load_test {

using engine::GameObject;
using engine::Handle;

// Points at the running test's notes and is null between tests, in which case probes write
// nothing.
std::vector<std::string>* journal = nullptr;

// Notes when it comes alive and what its references point at by then.
class Probe : public engine::ComponentOf<Probe> {
public:
    // The references are given as paths in the file and may name objects that come later, so their
    // targets are not examined here but in Awake.
    void Load(const engine::TemplateReader& values) override {
        values.Read("label", label);
        values.Read("target", target);
        values.Read("peer", peer);
        values.Read("others", others);
    }
    // Records the target's name at this moment, which shows whether references were filled in
    // before the first component came alive.
    void Awake() override { Note("Awake target=" + (target ? target->name : std::string("none"))); }
    void OnEnable() override { Note("OnEnable"); }

    std::string label;
    Handle<GameObject> target;
    Handle<Probe> peer;
    std::vector<Handle<GameObject>> others;

private:
    // Puts the label in front, so the board's probe gives "board.OnEnable".
    void Note(const std::string& what) const {
        if (journal) journal->push_back(label + '.' + what);
    }
};

SPINDREL_REGISTER_COMPONENT(assets_load_test::Probe)

const std::string kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";

class AssetsLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &notes;
        // Takes lines of every level, not just errors, so a test can demand that a load logs
        // nothing.
        previousSink = engine::SetLogSink(
            [this](engine::LogLevel, std::string_view text) { logLines.emplace_back(text); });
        engine::TemplateLibrary::SetAssetRoot(kFixtures);
        ASSERT_EQ(engine::LoadProjectSettings(world), "");
        world.SetSceneBuilder(engine::JsonSceneBuilder());
    }
    void TearDown() override {
        // The world is declared before the notes and so is destroyed after them. Without this
        // reset, a probe that came alive during that time would write to a dead vector.
        journal = nullptr;
        engine::SetLogSink(previousSink);
        engine::TemplateLibrary::SetAssetRoot("");
        engine::Layers::Reset();
        engine::TagNames::Set({});
    }
    GameObject* Find(std::string_view path) const { return world.Find(path); }
    // Passes a null object through as null, so the result of a lookup can be handed in directly.
    static Probe* ProbeOf(GameObject* object) {
        return object ? object->GetComponent<Probe>() : nullptr;
    }

    engine::World world;
    std::vector<std::string> notes;
    std::vector<std::string> logLines;
    engine::LogSink previousSink;
};

TEST_F(AssetsLoadTest, ProjectSettingsGiveBuildScenesAndLayers) {
    EXPECT_EQ(world.buildScenes(), (std::vector<std::string>{"Nested", "Values"}));
    EXPECT_EQ(engine::Layers::Find("Gear"), 9);
    EXPECT_EQ(engine::Layers::Name(8), "Ground");
    // The pair is checked in both orders because switching it off has to work both ways. The next
    // checks show that neither layer loses its other collisions.
    EXPECT_FALSE(engine::Layers::Collide(8, 9));
    EXPECT_FALSE(engine::Layers::Collide(9, 8));
    EXPECT_TRUE(engine::Layers::Collide(8, 8));
    EXPECT_TRUE(engine::Layers::Collide(0, 9));
    EXPECT_TRUE(engine::TagNames::IsKnown("Slot"));
    EXPECT_FALSE(engine::TagNames::IsKnown("Slott"));
}

TEST_F(AssetsLoadTest, SceneComesAliveInFileOrderWithReferencesSet) {
    ASSERT_EQ(world.LoadSceneNow("Nested"), "");
    // The index is the scene's position in the list of build scenes, where "Nested" comes first.
    EXPECT_EQ(world.activeScene().buildIndex(), 0);
    // Each component gets Awake and then OnEnable before the next one has its turn, and parents
    // come before their children. The camera already sees Slot1, although the slots come alive
    // later. Slot1 is inactive and has no entry of its own, while the disabled "quiet" probe gets
    // Awake but no OnEnable.
    EXPECT_EQ(notes,
              (std::vector<std::string>{
                  "camera.Awake target=Slot1", "camera.OnEnable", "board.Awake target=none",
                  "board.OnEnable", "slot0.Awake target=none", "slot0.OnEnable",
                  "widget.Awake target=Arm", "widget.OnEnable", "arm override.Awake target=Board",
                  "arm override.OnEnable", "quiet.Awake target=none"}));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(AssetsLoadTest, SceneObjectsTakeTheirFileValues) {
    ASSERT_EQ(world.LoadSceneNow("Nested"), "");
    GameObject* camera = Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->tag, "MainCamera");
    EXPECT_EQ(camera->transform().localPosition, (engine::Vec3{0, 1, -10}));
    // The angle is worked back from the stored rotation, so it is compared with a tolerance,
    // unlike the position.
    EXPECT_NEAR(camera->transform().localEulerAngles().x, 10, 1e-3);

    GameObject* board = Find("Board");
    GameObject* slot0 = Find("Board/Slots/Slot0");
    GameObject* slot1 = Find("Board/Slots/Slot1");
    ASSERT_TRUE(board && slot0 && slot1);
    EXPECT_EQ(board->layer, 9);
    EXPECT_EQ(board->transform().localScale, (engine::Vec3{2, 2, 2}));
    EXPECT_EQ(slot0->layer, 8);
    EXPECT_EQ(slot0->tag, "Slot");
    EXPECT_FALSE(slot1->activeSelf());
    // A component reference is written as an object path and ends at the component on that object,
    // even when the object is inactive as here.
    EXPECT_EQ(ProbeOf(slot0)->peer.Get(), ProbeOf(slot1));
    // A null in the list keeps its place as an empty handle, so the positions match those in the
    // file.
    EXPECT_EQ(ProbeOf(board)->others, (std::vector<Handle<GameObject>>{slot0, camera, nullptr}));
    EXPECT_FALSE(ProbeOf(Find("Quiet"))->enabled());
}

TEST_F(AssetsLoadTest, TemplateInSceneTakesInstanceValuesAndOverrides) {
    ASSERT_EQ(world.LoadSceneNow("Nested"), "");
    // The copy goes by the name given in the scene, not by the template's name.
    GameObject* widget = Find("Widget (copy)");
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->tag, "Spinner");
    EXPECT_EQ(widget->transform().localPosition, (engine::Vec3{5, 0, 0}));
    Probe* arm = ProbeOf(Find("Widget (copy)/Arm"));
    ASSERT_NE(arm, nullptr);
    // The template's own label is "arm", so this value can only come from the scene's override.
    EXPECT_EQ(arm->label, "arm override");
    // The board lies outside the template. Override references are therefore looked up in the
    // scene, while the peer checked below stays within the copy.
    EXPECT_EQ(arm->target.Get(), Find("Board"));
    EXPECT_EQ(ProbeOf(widget)->peer.Get(), arm);
}

TEST_F(AssetsLoadTest, TemplateCopiesAreIndependent) {
    const engine::Template* widget = engine::TemplateLibrary::Get("widget");
    ASSERT_NE(widget, nullptr);
    // A second request returns the same template, so pointers can be compared and kept while the
    // library holds it.
    EXPECT_EQ(engine::TemplateLibrary::Get("widget"), widget);
    GameObject* holder = world.activeScene().CreateObject("holder");
    holder->transform().localPosition = {10, 0, 0};

    GameObject* a = engine::Instantiate(*widget);
    GameObject* b = engine::Instantiate(*widget, holder);
    ASSERT_TRUE(a && b);
    for (GameObject* copy : {a, b}) {
        GameObject* arm = copy->FindChild("Arm");
        ASSERT_NE(arm, nullptr);
        // References inside the template must end at the copy's own arm. If they were shared, the
        // second copy would point into the first.
        EXPECT_EQ(ProbeOf(copy)->target.Get(), arm);
        EXPECT_EQ(ProbeOf(copy)->peer.Get(), ProbeOf(arm));
        EXPECT_EQ(ProbeOf(arm)->target.Get(), copy);
    }
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), holder);
    // The holder stands at (10, 0, 0) and the template root has its own offset of (0, 0, 1), which
    // is kept relative to the parent.
    EXPECT_EQ(b->transform().position(), (engine::Vec3{10, 0, 1}));
    // No Step has run, so the copies came alive within Instantiate itself, root before child.
    EXPECT_EQ(notes, (std::vector<std::string>{"widget.Awake target=Arm", "widget.OnEnable",
                                               "arm.Awake target=widget", "arm.OnEnable",
                                               "widget.Awake target=Arm", "widget.OnEnable",
                                               "arm.Awake target=widget", "arm.OnEnable"}));
}

TEST_F(AssetsLoadTest, InstantiateAtWorldPlacement) {
    GameObject* holder = world.activeScene().CreateObject("holder");
    holder->transform().localPosition = {0, 5, 0};
    engine::Quat turn = engine::Quat::Euler(0, 90, 0);
    GameObject* copy =
        engine::Instantiate(*engine::TemplateLibrary::Get("widget"), holder, {1, 2, 3}, turn);
    ASSERT_NE(copy, nullptr);
    // The placement passed in is in world space. With the holder at height 5, the copy needs a
    // local height of -3 to end up at 2.
    engine::Vec3 position = copy->transform().position();
    EXPECT_NEAR(position.x, 1, 1e-5);
    EXPECT_NEAR(position.y, 2, 1e-5);
    EXPECT_NEAR(position.z, 3, 1e-5);
    EXPECT_NEAR(engine::Angle(copy->transform().rotation(), turn), 0, 1e-2);
}

TEST_F(AssetsLoadTest, FolderLoadsInFileNameOrder) {
    std::vector<std::string> names;
    for (const engine::Template* level : engine::TemplateLibrary::LoadFolder("LEVELS")) {
        names.push_back(level->name());
    }
    // Names are compared as text and not as numbers, so "Level10" comes before "Level2" because
    // '1' sorts before '2'.
    EXPECT_EQ(names, (std::vector<std::string>{"Level1", "Level10", "Level2"}));
    // Loading a folder and asking for one file give the same template object, not two copies of
    // it.
    EXPECT_EQ(engine::TemplateLibrary::Get("LEVELS/Level2"),
              engine::TemplateLibrary::LoadFolder("LEVELS")[2]);
}

TEST_F(AssetsLoadTest, RootComponentByShortOrFullName) {
    const engine::Template* widget = engine::TemplateLibrary::Get("widget");
    EXPECT_TRUE(widget->RootHasComponent("Probe"));
    EXPECT_TRUE(widget->RootHasComponent("assets_load_test::Probe"));
    // A full name has to match as a whole. Falling back to the short name would wrongly accept
    // this one.
    EXPECT_FALSE(widget->RootHasComponent("elsewhere::Probe"));
    EXPECT_FALSE(widget->RootHasComponent("Camera"));
}

// A record of every kind of value the reader takes.
struct Values {
    bool flag = false;
    int count = 0;
    int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    engine::Vec2 v2;
    engine::Vec3 v3;
    engine::Color rgb;
    engine::Color hex;
    engine::TemplateRef prefab;
    std::vector<int> ints;
    std::vector<int64_t> bigs;
    std::vector<float> floats;
    std::vector<double> doubles;
    std::vector<std::string> texts;
    std::vector<engine::Vec3> points;
    std::vector<engine::Color> colors;
    std::vector<engine::TemplateRef> prefabs;
    uint32_t mask = 0;
    uint32_t maskBits = 0;
    int nested = 0;
    std::vector<int> itemCounts;
    // Its key is left out of the test's JSON, to show that an absent key keeps the default.
    int untouched = 42;

    void Load(const engine::TemplateReader& r) {
        r.Read("flag", flag);
        r.Read("count", count);
        r.Read("big", big);
        r.Read("ratio", ratio);
        r.Read("precise", precise);
        r.Read("text", text);
        r.Read("v2", v2);
        r.Read("v3", v3);
        r.Read("rgb", rgb);
        r.Read("hex", hex);
        r.Read("prefab", prefab);
        r.Read("ints", ints);
        r.Read("bigs", bigs);
        r.Read("floats", floats);
        r.Read("doubles", doubles);
        r.Read("texts", texts);
        r.Read("points", points);
        r.Read("colors", colors);
        r.Read("prefabs", prefabs);
        r.ReadLayerMask("mask", mask);
        r.ReadLayerMask("maskBits", maskBits);
        r.Read("untouched", untouched);
        r.Child("record").Read("count", nested);
        // Each record appends a new element and reads straight into it. The reference is used at
        // once, before the next append can move the elements.
        for (const auto& item : r.Items("items"))
            item.Read("count", itemCounts.emplace_back());
    }
};

TEST_F(AssetsLoadTest, ReaderTakesEveryKindOfValue) {
    auto node = nlohmann::json::parse(R"({
        "flag": true, "count": -3, "big": 9000000000, "ratio": 0.5, "precise": 0.25,
        "text": "hi", "v2": [1, 2], "v3": [1, 2, 3], "rgb": [1, 0, 0], "hex": "#00ff0080",
        "prefab": "widget", "ints": [1, 2], "bigs": [9000000000], "floats": [0.5],
        "doubles": [1.5], "texts": ["a", "b"], "points": [[1, 2, 3]],
        "colors": ["#0000ff", [0, 1, 0, 0.5]], "prefabs": [null, "widget"],
        "mask": ["Ground", 9, 0], "maskBits": 6, "record": {"count": 7},
        "items": [{"count": 1}, {"count": 2}]})");
    // The values hold no object references, so the context needs no object to look them up from.
    engine::LoadContext context("test.json", nullptr);
    Values v;
    v.Load(engine::TemplateReader(node, "here", context));

    const engine::Template* widget = engine::TemplateLibrary::Get("widget");
    EXPECT_TRUE(v.flag);
    EXPECT_EQ(v.count, -3);
    // Needs more than 32 bits, so a reader that went through int would spoil it.
    EXPECT_EQ(v.big, 9000000000);
    EXPECT_EQ(v.ratio, 0.5f);
    EXPECT_EQ(v.precise, 0.25);
    EXPECT_EQ(v.text, "hi");
    EXPECT_EQ(v.v2, (engine::Vec2{1, 2}));
    EXPECT_EQ(v.v3, (engine::Vec3{1, 2, 3}));
    // Three parts are enough, and the missing alpha becomes 1.
    EXPECT_EQ(v.rgb, (engine::Color{1, 0, 0, 1}));
    // The last two hex digits are the alpha: 80 in hex is 128, and 128 / 255 is about 0.5.
    EXPECT_EQ(v.hex, (engine::Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(v.prefab.asset, widget);
    EXPECT_EQ(v.ints, (std::vector<int>{1, 2}));
    EXPECT_EQ(v.bigs, (std::vector<int64_t>{9000000000}));
    EXPECT_EQ(v.floats, (std::vector<float>{0.5f}));
    EXPECT_EQ(v.doubles, (std::vector<double>{1.5}));
    EXPECT_EQ(v.texts, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(v.points, (std::vector<engine::Vec3>{{1, 2, 3}}));
    EXPECT_EQ(v.colors, (std::vector<engine::Color>{{0, 0, 1, 1}, {0, 1, 0, 0.5f}}));
    ASSERT_EQ(v.prefabs.size(), 2u);
    EXPECT_FALSE(v.prefabs[0]);
    EXPECT_EQ(v.prefabs[1].asset, widget);
    // The list mixes names and numbers. "Ground" is layer 8, so bits 8, 9 and 0 give 256 + 512 + 1
    // = 769.
    EXPECT_EQ(v.mask, (1u << 8) | (1u << 9) | 1u);
    // A plain number is taken as the finished mask and not as a layer number, so 6 means layers 1
    // and 2.
    EXPECT_EQ(v.maskBits, 6u);
    EXPECT_EQ(v.nested, 7);
    EXPECT_EQ(v.itemCounts, (std::vector<int>{1, 2}));
    EXPECT_EQ(v.untouched, 42);
}

}  // namespace assets_load_test
