/*
 * Checks the order in which the world calls component steps, when objects are destroyed, and how
 * scenes replace one another. Recorder components append "label.step" to a journal that the
 * fixture owns, and tests step the world and compare the whole list. SceneLoadTest adds a builder
 * that makes each scene in code, so the same journal shows how an unloading scene and its
 * successor interleave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/world.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Handle;
using engine::World;

// Recorders reach the running test's log through this pointer, as they hold no reference to the
// fixture. While it is null, steps are dropped.
std::vector<std::string>* journal = nullptr;

// Writes every step it receives into the journal.
class Recorder : public engine::ComponentOf<Recorder> {
public:
    explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* step) {
        if (journal) journal->push_back(label_ + '.' + step);
    }
    std::string label_;
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    // This runs before the fixture's members are destroyed, so a step sent while the world is torn
    // down cannot write to the log.
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> log;
    World world;
};

// A component's first frame has Start but no FixedUpdate; the second step of 0.02 s has one, ahead
// of Update.
TEST_F(WorldTest, FirstFrameRunsStepsInOrder) {
    GameObject* o = world.activeScene().CreateObject("o");
    o->AddComponent<Recorder>();
    world.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                             "r.LateUpdate"}));
    log.clear();
    world.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheFrame) {
    GameObject* o = world.activeScene().CreateObject("o");
    Handle<GameObject> handle(o);
    Handle<Recorder> rec(o->AddComponent<Recorder>());
    world.Step(1.0f / 60);
    world.Destroy(*o);
    // Destroy only marks the object. Handles to it and to its component stay valid until the next
    // Step finishes, after which the raw pointer must not be used.
    EXPECT_TRUE(handle);
    world.Step(1.0f / 60);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(rec);
    EXPECT_EQ(log.back(), "r.OnDestroy");
}

}  // namespace

namespace {

using engine::Scene;

TEST_F(WorldTest, InactiveObjectAwakensWhenFirstActivated) {
    GameObject* o = world.activeScene().CreateObject("o");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    world.Step(1.0f / 60);
    // A component added to an inactive object gets no step at all, not even Awake, though a whole
    // frame has passed.
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    world.Step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                             "r.LateUpdate"}));
}

TEST_F(WorldTest, DeactivatingAParentDisablesTheSubtree) {
    GameObject* parent = world.activeScene().CreateObject("parent");
    GameObject* child = world.activeScene().CreateObject("child", parent);
    child->AddComponent<Recorder>("c");
    world.Step(1.0f / 60);
    log.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; only the combined state changes. The frame that follows
    // adds nothing after the single OnDisable.
    EXPECT_TRUE(child->activeSelf());
    world.Step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
}

// Builds scenes in code: every scene holds one root named after it with a Recorder.
class SceneLoadTest : public WorldTest {
protected:
    void SetUp() override {
        // The base SetUp connects the journal, without which the recorders would log nothing.
        WorldTest::SetUp();
        // The position in this list is the build index, so "A" is 0 and "B" is 1.
        world.SetBuildScenes({"A", "B"});
        // The builder returns an error text, with an empty one meaning success. "Broken" fails
        // before any object is created.
        world.SetSceneBuilder([](World&, Scene& scene) -> std::string {
            if (scene.name() == "Broken") return "broken on purpose";
            GameObject* root = scene.CreateObject(scene.name());
            root->AddComponent<Recorder>(scene.name());
            return {};
        });
    }
};

TEST_F(SceneLoadTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    ASSERT_EQ(world.LoadSceneNow("A"), "");
    Handle<GameObject> a(world.Find("A"));
    world.Step(1.0f / 60);
    log.clear();
    world.LoadScene(1);
    EXPECT_TRUE(a);  // still there until the frame ends
    world.Step(1.0f / 60);
    EXPECT_FALSE(a);
    EXPECT_EQ(world.activeScene().name(), "B");
    EXPECT_EQ(world.activeScene().buildIndex(), 1);
    // The old scene finishes its frame and is fully destroyed before the new one wakes. "B" gets
    // Awake and OnEnable in this frame, but its Start is left for a later one.
    EXPECT_EQ(log,
              (std::vector<std::string>{"A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable",
                                        "A.OnDestroy", "B.Awake", "B.OnEnable"}));
}

TEST_F(SceneLoadTest, ObjectsMarkedToSurviveMoveAlong) {
    ASSERT_EQ(world.LoadSceneNow("A"), "");
    GameObject* a = world.Find("A");
    world.DontDestroyOnLoad(*a);
    // A handle shows whether the object itself survived the load, which a raw pointer could not
    // tell.
    Handle<GameObject> kept(a);
    world.LoadScene("B");
    world.Step(1.0f / 60);
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept->scene(), &world.persistentScene());
    EXPECT_NE(world.FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(SceneLoadTest, AFailedLoadKeepsTheRunningScene) {
    ASSERT_EQ(world.LoadSceneNow("A"), "");
    // The failed build hands back the builder's text, and the old scene must still be active with
    // its objects in place.
    EXPECT_EQ(world.LoadSceneNow("Broken"), "broken on purpose");
    EXPECT_EQ(world.activeScene().name(), "A");
    EXPECT_NE(world.Find("A"), nullptr);
}

TEST_F(WorldTest, SetParentKeepsTheWorldPlacement) {
    GameObject* parent = world.activeScene().CreateObject("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().localScale = {2, 2, 2};
    GameObject* o = world.activeScene().CreateObject("o");
    o->transform().localPosition = {1, 2, 3};
    // To stay at (1, 2, 3), the object needs a new local placement: its offset from the parent is
    // (-9, 2, 3), from which the parent's rotation and scale must still be undone. A world scale
    // of 1 under a parent scaled by 2 means a local scale of 0.5.
    o->SetParent(parent);
    engine::Vec3 p = o->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_NEAR(o->transform().lossyScale().x, 1, 1e-5);
    EXPECT_EQ(o->Path(), "parent/o");
    EXPECT_EQ(world.Find("parent/o"), o);
}

}  // namespace
