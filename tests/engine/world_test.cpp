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
        if (journal) journal->push_back(label_ + "." + step);
    }
    std::string label_;
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> log;
    World world;
};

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
    EXPECT_TRUE(handle);
    world.Step(1.0f / 60);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(rec);
    EXPECT_EQ(log.back(), "r.OnDestroy");
}

}  // namespace
