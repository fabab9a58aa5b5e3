/*
 * Drives a group of three panels through opening, closing and timed closing, and checks which one
 * is active and how often the begin and end lists ran. Requests go through the static calls of
 * RUIPanel, and their return value names the panel affected, or null. Most checks come after a
 * settle, because alpha, position and the end list reach their final state when the animation is
 * over.
 */
#include <string>
#include <vector>

#include "engine/log.h"
#include "kit_fixture.h"
#include "ui/kit/rui_panel.h"

namespace KitTests {
namespace {

using Spindrel::UI::RUIPanel;
using Spindrel::UI::RUIPanelChild;

class PanelTest : public KitTest {
protected:
    void SetUp() override {
        Load(CanvasWith({Element("Panels", {{{"type", "RUIPanel"}, {"startPanel", "A"}}},
                                 {Panel("A"), Panel("B"), Panel("C")})}));
        // The listeners are added before the first step, so the opening of the start panel is
        // counted too. The letter gives the index: "B" is 1.
        for (const char* id : {"A", "B", "C"})
            Count(Child(id), counts[id[0] - 'A']);
    }

    RUIPanelChild& Child(const std::string& id) { return At<RUIPanelChild>("Canvas/Panels/" + id); }
    // The height matters as well as the alpha, since a shut panel is parked at y = 1920.
    bool IsShown(const std::string& id) {
        const RUIPanelChild& panel = Child(id);
        return panel.myCanvasGroup->alpha == 1 && panel.myCanvasGroup->isInteractable &&
               panel.transform().localPosition.y == 0;
    }

    Counts counts[3];
};

TEST_F(PanelTest, TheStartPanelOpensAndTheOthersAreShutDown) {
    Settle();
    EXPECT_TRUE(IsShown("A"));
    EXPECT_EQ(counts[0].begins, 1);
    for (const char* id : {"B", "C"}) {
        const RUIPanelChild& panel = Child(id);
        EXPECT_EQ(panel.myCanvasGroup->alpha, 0) << id;
        EXPECT_FALSE(panel.myCanvasGroup->isInteractable) << id;
        EXPECT_EQ(panel.transform().localPosition.y, 2 * 960) << id;
    }
    EXPECT_EQ(RUIPanel::instance->activePanel.Get(), &Child("A"));
}

TEST_F(PanelTest, OpeningTheActivePanelReplaysItWithoutClosingIt) {
    Settle();
    EXPECT_EQ(RUIPanel::Open("A"), &Child("A"));
    Settle();
    // One begin from the start panel's own opening and one from the replay.
    EXPECT_EQ(counts[0].begins, 2);
    EXPECT_EQ(counts[0].ends, 0);
    EXPECT_TRUE(IsShown("A"));
}

TEST_F(PanelTest, OpeningAnotherPanelClosesTheActiveOneFirst) {
    Settle();
    EXPECT_EQ(RUIPanel::Open("B"), &Child("B"));
    Settle();
    EXPECT_EQ(counts[0].ends, 1);
    EXPECT_EQ(counts[1].begins, 1);
    EXPECT_TRUE(IsShown("B"));
    EXPECT_EQ(Child("A").transform().localPosition.y, 2 * 960);
    EXPECT_EQ(RUIPanel::instance->activePanel.Get(), &Child("B"));
}

TEST_F(PanelTest, AnUnknownIdStillClosesTheActivePanel) {
    Settle();
    // Null tells of the unknown id, yet A has been closed by then, as its end count shows.
    EXPECT_EQ(RUIPanel::Open("Nowhere"), nullptr);
    Settle();
    EXPECT_EQ(counts[0].ends, 1);
    EXPECT_EQ(RUIPanel::Get("Nowhere"), nullptr);
}

TEST_F(PanelTest, CloseTakesOnlyTheActivePanel) {
    Settle();
    EXPECT_EQ(RUIPanel::Close("B"), nullptr);
    EXPECT_EQ(RUIPanel::Close("A"), &Child("A"));
    Settle();
    EXPECT_EQ(counts[0].ends, 1);
    EXPECT_EQ(counts[1].ends, 0);
}

TEST_F(PanelTest, AClosingTimeClosesThePanelLater) {
    Settle();
    Child("B").Open(2);
    StepSeconds(1.5);
    EXPECT_EQ(counts[1].ends, 0);
    // 2.6 s in all, enough for the 2 s wait and the 0.5 s closing animation.
    StepSeconds(1.1);
    EXPECT_EQ(counts[1].ends, 1);
}

TEST_F(PanelTest, ALateCloseDoesNotShutAPanelOpenedAgain) {
    Settle();
    RUIPanel::Close("A");
    // The closing is still under way here; opening again must cancel the rest of it, or A would
    // end up parked.
    StepSeconds(0.2);
    RUIPanel::Open("A");
    Settle();
    EXPECT_EQ(counts[0].ends, 0);
    EXPECT_TRUE(IsShown("A"));
}

TEST_F(KitTest, ClosingWithoutAnActivePanelIsLoggedAndGivesNone) {
    Load(CanvasWith({Element("Panels", {{{"type", "RUIPanel"}}}, {Panel("A")})}));
    Step();
    std::vector<std::string> errors;
    engine::LogSink previous = engine::SetLogSink(
        [&errors](engine::LogLevel, std::string_view text) { errors.emplace_back(text); });
    EXPECT_EQ(RUIPanel::Close("A"), nullptr);
    // The sink holds a reference to the local list, so it must be replaced before the test
    // returns. The check above is an EXPECT, which does not leave the function early.
    engine::SetLogSink(previous);
    EXPECT_EQ(errors, std::vector<std::string>{"Active Panel Not found"});
}

}  // namespace
}  // namespace KitTests
