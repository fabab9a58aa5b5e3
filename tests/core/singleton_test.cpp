/*
 * Checks two ways to keep one instance of a component: the Singleton base class, used by Probe,
 * and the MakeSingleton function, which Managed calls from its own Awake. In both, the first
 * component becomes the instance and a later one is removed at the end of the frame, so the tests
 * step the world before they look for the loss. Handles are used to watch things that may be
 * destroyed, as they turn false where a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/make_singleton.h"
#include "core/singleton.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace CoreTests {

using Core::Patterns::Creational::DuplicatePolicy;
using Core::Patterns::Creational::MakeSingleton;
using Core::Patterns::Creational::Singleton;
using engine::GameObject;
using engine::Handle;

// Counts the creation steps that ran past the base's, duplicates included.
class Probe : public Singleton<Probe> {
public:
    // Static, so it outlives a test; SetUp sets it back to 0.
    static inline int awakeTails = 0;
    void Awake() override {
        // The base's step returns normally even for a duplicate, so code after it also runs in a
        // component that is about to go.
        Singleton<Probe>::Awake();
        ++awakeTails;
    }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { Probe::awakeTails = 0; }
    engine::World world;
};

TEST_F(SingletonTest, CreatesOneObjectNamedAfterTheFullTypeName) {
    Probe* first = Probe::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "CoreTests::Probe");
    EXPECT_EQ(Probe::Instance(), first);
    // One root object after two calls: the second call reused the first object.
    EXPECT_EQ(world.activeScene().rootCount(), 1u);
    EXPECT_EQ(Probe::awakeTails, 1);
}

TEST_F(SingletonTest, FindsTheSceneInstanceOnFirstUse) {
    GameObject* o = world.activeScene().CreateObject("Manager");
    Probe* placed = o->AddComponent<Probe>();
    // A component already in the scene is taken as the instance, and no object named after the
    // type is made beside it.
    EXPECT_EQ(Probe::Instance(), placed);
    EXPECT_EQ(world.activeScene().rootCount(), 1u);
}

TEST_F(SingletonTest, ADestroyedInstanceIsReplacedByTheNextSceneOne) {
    GameObject* old = world.activeScene().CreateObject("Old");
    old->AddComponent<Probe>();
    ASSERT_EQ(Probe::Instance(), old->GetComponent<Probe>());
    world.Destroy(*old);
    // Destroy takes effect at the end of the frame, so the old instance is gone only after this
    // step.
    world.Step(1.0f / 60);

    GameObject* fresh = world.activeScene().CreateObject("New");
    Probe* next = fresh->AddComponent<Probe>();
    EXPECT_EQ(next->gameObject().name, "New");
    EXPECT_EQ(Probe::Instance(), next);
}

TEST_F(SingletonTest, DuplicateLosesItsComponentAtTheEndOfTheFrame) {
    Probe* kept = Probe::Instance();
    GameObject* other = world.activeScene().CreateObject("Other");
    Handle<Probe> duplicate(other->AddComponent<Probe>());
    EXPECT_EQ(Probe::awakeTails, 2);  // the duplicate's creation step ran to its end
    EXPECT_TRUE(duplicate);

    world.Step(1.0f / 60);
    EXPECT_FALSE(duplicate);
    // Only the component goes; its object stays and can still be asked.
    EXPECT_EQ(other->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(Probe::Instance(), kept);
}

TEST_F(SingletonTest, AnInstanceFoundBeforeItsCreationStepIsNoDuplicate) {
    GameObject* o = world.activeScene().CreateObject("Manager");
    // Holds back the creation step, so Instance finds the component before its Awake has run. When
    // EndBuild then runs Awake, the component must recognise itself as the registered instance and
    // not remove itself as a duplicate.
    world.BeginBuild();
    Handle<Probe> placed(o->AddComponent<Probe>());
    EXPECT_EQ(Probe::Instance(), placed.Get());  // another component's creation step asks first
    world.EndBuild({o});
    world.Step(1.0f / 60);
    EXPECT_TRUE(placed);
}

// A manager that carries the pattern itself, with its variant chosen per test.
class Managed : public engine::ComponentOf<Managed> {
public:
    // SetUp does not reset this. Each variant expects its first component to become the instance,
    // so a handle left from an earlier world has to count as empty.
    static inline Handle<Managed> instance;
    static inline DuplicatePolicy policy = DuplicatePolicy::DestroyObject;
    static inline bool keepAcrossLoads = false;
    static inline int awakeTails = 0;
    void Awake() override {
        MakeSingleton(*this, instance, policy, keepAcrossLoads);
        ++awakeTails;
    }
};

struct VariantCase {
    const char* name;
    DuplicatePolicy policy;
    bool keepAcrossLoads;
    // False where the policy destroys the whole object, true where the duplicate loses just its
    // component.
    bool isDuplicateObjectKept;
};

class MakeSingletonTest : public ::testing::TestWithParam<VariantCase> {
protected:
    void SetUp() override {
        // Awake reads these statics, so they must be set before a test adds the component.
        Managed::policy = GetParam().policy;
        Managed::keepAcrossLoads = GetParam().keepAcrossLoads;
        Managed::awakeTails = 0;
    }
    engine::World world;
};

TEST_P(MakeSingletonTest, FirstBecomesTheInstanceAndTheDuplicateGoes) {
    GameObject* first = world.activeScene().CreateObject("First");
    Managed* kept = first->AddComponent<Managed>();
    EXPECT_EQ(Managed::instance.Get(), kept);
    // Keeping across loads moves the object to the persistent scene, out of the active one.
    EXPECT_EQ(first->scene(),
              GetParam().keepAcrossLoads ? &world.persistentScene() : &world.activeScene());

    Handle<GameObject> second(world.activeScene().CreateObject("Second"));
    Handle<Managed> duplicate(second->AddComponent<Managed>());
    EXPECT_EQ(Managed::awakeTails, 2);
    EXPECT_EQ(Managed::instance.Get(), kept);
    // The duplicate stays in the active scene even with keepAcrossLoads, since only the instance
    // is moved.
    EXPECT_EQ(second->scene(), &world.activeScene());

    world.Step(1.0f / 60);
    EXPECT_FALSE(duplicate);
    // The handle tells whether the object outlived its component, the one point where the two
    // policies differ.
    EXPECT_EQ(static_cast<bool>(second), GetParam().isDuplicateObjectKept);
    EXPECT_EQ(Managed::instance.Get(), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, MakeSingletonTest,
    ::testing::Values(VariantCase{"WholeObject", DuplicatePolicy::DestroyObject, false, false},
                      VariantCase{"OwnComponent", DuplicatePolicy::DestroyComponent, false, true},
                      VariantCase{"KeptAcrossLoads", DuplicatePolicy::DestroyObject, true, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace CoreTests
