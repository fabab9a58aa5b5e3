/*
 * Checks an overlay that belongs to a list of panels, here A and B but not C: it stays up while
 * the active panel is on its list and hides otherwise. The fixture loads and settles a canvas on
 * panel A, and the tests then switch panels through RUIPanel.
 */
#include "kit_fixture.h"
#include "ui/kit/rui_fix_panel.h"
#include "ui/kit/rui_panel.h"

namespace KitTests {
namespace {

using Spindrel::UI::RUIFix;
using Spindrel::UI::RUIFixPanel;
using Spindrel::UI::RUIPanel;

class OverlayTest : public KitTest {
protected:
    void SetUp() override {
        json overlay = Element(
            "Coins", {{{"type", "RUIFix"}, {"fixPanelId", "coins"}, {"panelIDs", {"A", "B"}}}});
        Load(CanvasWith({Element("Panels", {{{"type", "RUIPanel"}, {"startPanel", "A"}}},
                                 {Panel("A"), Panel("B"), Panel("C")}),
                         Element("Overlays", {{{"type", "RUIFixPanel"}}}, {overlay})}));
        Settle();
    }

    // A half-faded overlay counts as hidden, and both input flags must agree with that.
    bool IsShown() {
        const engine::CanvasGroup& group = *RUIFixPanel::Get("coins")->myCanvasGroup;
        EXPECT_EQ(group.isInteractable, group.alpha == 1);
        EXPECT_EQ(group.isBlockingRaycasts, group.alpha == 1);
        return group.alpha == 1;
    }
};

TEST_F(OverlayTest, StaysFromOnePanelOfItsListToAnotherAndHidesWithAnyOther) {
    EXPECT_TRUE(IsShown());
    RUIPanel::Open("B");
    // Inside the 0.5 s animation, so an overlay that faded out and in again would be caught.
    StepSeconds(0.2);
    EXPECT_TRUE(IsShown());  // through the change
    Settle();
    EXPECT_TRUE(IsShown());
    RUIPanel::Open("C");
    Settle();
    EXPECT_FALSE(IsShown());
    RUIPanel::Open("A");
    Settle();
    EXPECT_TRUE(IsShown());
}

TEST_F(OverlayTest, TheOverlaysAreDrawnBehindThePanels) {
    // The scene lists the overlays after the panels, so index 0 shows that they were moved to the
    // front of the sibling order, which is drawn first.
    EXPECT_EQ(world.Find("Canvas/Overlays")->GetSiblingIndex(), 0u);
}

TEST_F(OverlayTest, ShotDownSaysWhetherItShows) {
    RUIFix& overlay = *RUIFixPanel::Get("coins");
    EXPECT_TRUE(overlay.ShotDown("B"));
    EXPECT_FALSE(overlay.ShotDown("C"));
    EXPECT_EQ(RUIFixPanel::Get("nothing"), nullptr);
}

}  // namespace
}  // namespace KitTests
