/*
 * Pairs six kinds of walk over a row of five UI objects with five changes to the tree, made by the
 * second object from inside the walk's own callback. Setup builds the row and arms that object's
 * probe; the test then starts the walk, steps the world twice and checks the active flags and the
 * tallies the probes kept. Tallies live outside the world, so those of destroyed probes can still
 * be read. The log sink is replaced meanwhile and put back at teardown.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <tuple>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw.h"
#include "engine/world.h"

// Callbacks change the tree while a walk is going over it; afterwards the tree must be
// consistent and every walk must have reached each object once.
namespace {

using engine::GameObject;
using engine::Handle;

// CaseName uses the values of both enums as indices into its tables, so the order here and there
// must agree.
enum class During { Enable, Disable, Destroy, Broadcast, Click, Draw };
enum class Change { MoveSelfOut, MoveNextOut, DestroyNext, AddSibling, AddUnderEarlier };

// What one probe was told, kept apart from the probe so that it remains when the probe is gone.
struct Visits {
    bool isOriginal = false;  // made before the walk began
    // Callbacks are expected to balance only from here on: a probe that goes before Awake must get
    // no OnDestroy.
    bool isAwake = false;
    int enables = 0;
    int disables = 0;
    int destroys = 0;
    int pauses = 0;
    int draws = 0;
    int clicks = 0;
};

// Counts what reaches it and, once, runs a change from the callback it is armed for.
class Probe : public engine::ComponentOf<Probe> {
public:
    explicit Probe(Visits& visits) : visits_(visits) {}

    void Arm(During when, std::function<void()> change) {
        armedFor_ = when;
        change_ = std::move(change);
    }
    // The change is moved out and cleared before it runs. It may set off this same callback again,
    // which must then find nothing to do, and it may destroy the probe, so the running function
    // must not be a member. The explicit null is needed because a moved-from std::function has an
    // unspecified state.
    void Fire(During now) {
        if (now != armedFor_ || !change_) return;
        auto change = std::move(change_);
        change_ = nullptr;
        change();
    }

    void Awake() override { visits_.isAwake = true; }
    // The count goes up before the change runs, here and in the callbacks below, so it holds
    // whatever the change does to this probe.
    void OnEnable() override { ++visits_.enables, Fire(During::Enable); }
    void OnDisable() override { ++visits_.disables, Fire(During::Disable); }
    void OnDestroy() override { ++visits_.destroys, Fire(During::Destroy); }
    void OnApplicationPause(bool paused) override {
        // Resuming is ignored, so a pause followed by a resume counts once.
        if (paused) ++visits_.pauses, Fire(During::Broadcast);
    }
    void Update() override {}  // puts it on the frame's list, where a stale entry would show
    Visits& visits() { return visits_; }

private:
    Visits& visits_;
    // This initial value has no effect until Arm is called, as Fire also needs a change to run.
    During armedFor_ = During::Enable;
    std::function<void()> change_;
};

// Joins the two names, as in Click_DestroyNext.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<During, Change>>& info) {
    static const char* const during[] = {"Enable",    "Disable", "Destroy",
                                         "Broadcast", "Click",   "Draw"};
    static const char* const change[] = {"MoveSelfOut", "MoveNextOut", "DestroyNext", "AddSibling",
                                         "AddUnderEarlier"};
    return std::string(during[static_cast<int>(std::get<0>(info.param))]) + "_" +
           change[static_cast<int>(std::get<1>(info.param))];
}

// A canvas holding a row of five probed images side by side; the second one, "c1", makes
// the change. "Elsewhere" is a live root outside the row to move objects to.
class TreeWalk : public ::testing::TestWithParam<std::tuple<During, Change>> {
protected:
    void SetUp() override {
        previousSink_ = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        canvas_->AddComponent<engine::Canvas>();
        for (int i = 0; i < 5; ++i) {
            GameObject* cell = AddProbe("c" + std::to_string(i), row_, true);
            // Centres run from -200 to 200 in steps of 100; at 80 wide the cells leave gaps of 20,
            // so one pointer position can hit only one of them.
            cell->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
                {-200.0f + 100.0f * static_cast<float>(i), 0});
        }
        GameObject* chosen = row_->GetChild(1);
        chosen->AddComponent<engine::Button>()->AddListener([chosen] {
            chosen->GetComponent<Probe>()->visits().clicks++;
            chosen->GetComponent<Probe>()->Fire(During::Click);
        });
        // Armed after the row is built, so callbacks during creation cannot use up the change.
        chosen->GetComponent<Probe>()->Arm(when(), [this, chosen] { MakeChange(*chosen); });
        // Leaves the row inactive, so that activating it in RunTheWalk has objects to enable.
        if (when() == During::Enable) row_->SetActive(false);
        world_.Step(1.0f / 60);
    }
    void TearDown() override { engine::SetLogSink(previousSink_); }

    During when() const { return std::get<0>(GetParam()); }

    GameObject* AddProbe(std::string name, GameObject* parent, bool isOriginal = false) {
        GameObject* object = world_.activeScene().CreateObject(std::move(name), parent);
        object->AddComponent<engine::RectTransform>()->sizeDelta = {80, 80};
        // Makes the object drawable, so the draw walk comes to it.
        object->AddComponent<engine::Image>();
        // Probes keep references to these records, and adding to the end of a deque leaves
        // references to its elements valid. A vector could move them when a probe is added during
        // a walk. Each call adds one record and one handle, so equal indices belong together.
        Visits& visits = records_.emplace_back();
        visits.isOriginal = isOriginal;
        probes_.emplace_back(object->AddComponent<Probe>(visits));
        return object;
    }

    void MakeChange(GameObject& self) {
        // Parent and next sibling are read before the switch, since moving self out would change
        // both answers.
        GameObject* parent = self.parent();
        std::size_t next = self.GetSiblingIndex() + 1;
        GameObject* nextSibling = next < parent->childCount() ? parent->GetChild(next) : nullptr;
        switch (std::get<1>(GetParam())) {
            case Change::MoveSelfOut:
                self.SetParent(elsewhere_);
                break;
            case Change::MoveNextOut:
                nextSibling->SetParent(elsewhere_);
                break;
            case Change::DestroyNext:
                world_.Destroy(*nextSibling);
                break;
            case Change::AddSibling:
                AddProbe("added", parent);
                break;
            case Change::AddUnderEarlier:
                // c0 stands before c1, so the new object lands in a branch that a front-to-back
                // walk has already left.
                AddProbe("added", parent->GetChild(0));
                break;
        }
    }

    void RunTheWalk() {
        switch (when()) {
            case During::Enable:
                row_->SetActive(true);
                break;
            case During::Disable:
                row_->SetActive(false);
                break;
            case During::Destroy:
                world_.Destroy(*row_);
                break;
            case During::Broadcast:
                world_.Pause();
                world_.Resume();
                break;
            case During::Click:
                world_.input().PointerDown({170, 480});
                break;  // on c1
            case During::Draw:
                engine::ForEachDrawable(world_, [](const engine::UIDrawItem& item) {
                    // Draw items give const access to the object, but counting and firing change
                    // the probe.
                    auto* probe = const_cast<GameObject*>(item.object)->GetComponent<Probe>();
                    // Drawables without a probe are passed over.
                    if (!probe) return;
                    ++probe->visits().draws;
                    probe->Fire(During::Draw);
                });
                break;
        }
        // Two ordinary frames follow, so that work put off during the walk is done and Update runs
        // over the lists as the change left them.
        world_.Step(1.0f / 60);
        world_.Step(1.0f / 60);
    }

    // An object is active in the hierarchy only if its own flag and its parent's state both say
    // so. Roots start from true, and each object's state is handed down to its children.
    static void ExpectActiveFlagsRight(const GameObject& object, bool isParentActive) {
        EXPECT_EQ(object.activeInHierarchy(), object.activeSelf() && isParentActive)
            << object.Path();
        for (const auto& child : object.children())
            ExpectActiveFlagsRight(*child, object.activeInHierarchy());
    }

    std::deque<Visits> records_;  // outlives the world, whose end still calls the probes
    // Members are destroyed in reverse order, so this must stay below records_, and above the
    // objects whose initialisers use it.
    engine::World world_;
    GameObject* canvas_ = world_.activeScene().CreateObject("Canvas");
    GameObject* row_ = world_.activeScene().CreateObject("Row", canvas_);
    GameObject* elsewhere_ = world_.activeScene().CreateObject("Elsewhere");
    // Handles give null once the probe is destroyed, which is how the test tells the living from
    // the gone.
    std::deque<Handle<Probe>> probes_;
    engine::LogSink previousSink_;
};

TEST_P(TreeWalk, LeavesTheTreeConsistentAndReachesEachObjectOnce) {
    RunTheWalk();

    for (const auto& root : world_.activeScene().roots())
        ExpectActiveFlagsRight(*root, true);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Visits& v = records_[i];
        SCOPED_TRACE("probe " + std::to_string(i));
        if (Probe* probe = probes_[i].Get()) {
            // A living probe is one enable ahead if it is awake and active, and otherwise even.
            EXPECT_EQ(v.enables - v.disables, v.isAwake && probe->isActiveAndEnabled() ? 1 : 0);
            EXPECT_EQ(v.destroys, 0);
        } else {
            EXPECT_EQ(v.enables, v.disables);
            EXPECT_EQ(v.destroys, v.isAwake ? 1 : 0);
        }
        // Walks over lists go over what was there when they began.
        int once = v.isOriginal ? 1 : 0;
        // Original probes count once even if moved or destroyed during the walk, c2 included; ones
        // added on the way count zero.
        EXPECT_EQ(v.pauses, when() == During::Broadcast ? once : 0);
        EXPECT_EQ(v.draws, when() == During::Draw ? once : 0);
    }
    int clicks = 0;
    for (const Visits& v : records_)
        clicks += v.clicks;
    // Summed over all probes, so a click that reached a second object or came twice would show.
    EXPECT_EQ(clicks, when() == During::Click ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWalk, TreeWalk,
    ::testing::Combine(::testing::Values(During::Enable, During::Disable, During::Destroy,
                                         During::Broadcast, During::Click, During::Draw),
                       ::testing::Values(Change::MoveSelfOut, Change::MoveNextOut,
                                         Change::DestroyNext, Change::AddSibling,
                                         Change::AddUnderEarlier)),
    CaseName);

}  // namespace
