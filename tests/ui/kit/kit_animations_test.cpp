/*
 * Opens, closes and reopens a single panel for each animation type and compares its place, scale,
 * alpha and interactability with a table. Each comparison waits until the animation has run out,
 * so the tests fix the resting states and not the path between them.
 */
#include <ostream>
#include <string>

#include "kit_fixture.h"
#include "ui/kit/rui_panel.h"

namespace KitTests {
namespace {

using Spindrel::UI::RUIPanelChild;

// Where an element of one animation type stands when open and when shut down (after its
// closing animation), on a 540 x 960 canvas.
struct Look {
    engine::Vec3 position;
    engine::Vec3 scale;
    float alpha;
    bool isInteractable;
};

struct AnimationCase {
    const char* type;
    Look open;
    Look closed;
};

// Shut panels are parked two canvas sizes away: 1920 is 2 x 960 upward, 1080 is 2 x 540 sideways.
// Note that "horizontal" parks along y and "vertical" along x. The two popup types stay in place
// and shrink to nothing.
const AnimationCase kCases[] = {
    {"alpha", {{0, 0, 0}, {1, 1, 1}, 1, true}, {{0, 1920, 0}, {1, 1, 1}, 0, false}},
    {"horizontal", {{0, 0, 0}, {1, 1, 1}, 1, true}, {{0, 1920, 0}, {1, 1, 1}, 0, false}},
    {"vertical", {{0, 0, 0}, {1, 1, 1}, 1, true}, {{1080, 0, 0}, {1, 1, 1}, 0, false}},
    {"popup", {{0, 0, 0}, {1, 1, 1}, 1, true}, {{0, 0, 0}, {0, 0, 0}, 0, false}},
    {"popupAlert", {{0, 0, 0}, {1, 1, 1}, 1, true}, {{0, 0, 0}, {0, 0, 0}, 0, false}},
};

// GoogleTest finds this by argument-dependent lookup and prints the type's name instead of the raw
// bytes of the case.
void PrintTo(const AnimationCase& c, std::ostream* out) {
    *out << c.type;
}

class AnimationTest : public KitTest, public ::testing::WithParamInterface<AnimationCase> {
protected:
    void Expect(const Look& look, const char* when) {
        const RUIPanelChild& panel = At<RUIPanelChild>("Canvas/Panels/P");
        const engine::Transform& transform = panel.transform();
        EXPECT_NEAR(engine::Distance(transform.localPosition, look.position), 0, 1e-3) << when;
        EXPECT_NEAR(engine::Distance(transform.localScale, look.scale), 0, 1e-3) << when;
        EXPECT_NEAR(panel.myCanvasGroup->alpha, look.alpha, 1e-3) << when;
        EXPECT_EQ(panel.myCanvasGroup->isInteractable, look.isInteractable) << when;
    }
};

TEST_P(AnimationTest, OpensAndClosesToItsPlaces) {
    Load(CanvasWith({Element("Panels", {{{"type", "RUIPanel"}, {"startPanel", "P"}}},
                             {Panel("P", GetParam().type)})}));
    Settle();
    Expect(GetParam().open, "open");
    Spindrel::UI::RUIPanel::Close("P");
    Settle();
    Expect(GetParam().closed, "closed");
    // Opening again proves that the parked position, the zero scale and the alpha are all undone.
    Spindrel::UI::RUIPanel::Open("P");
    Settle();
    Expect(GetParam().open, "open again");
}

INSTANTIATE_TEST_SUITE_P(Types, AnimationTest, ::testing::ValuesIn(kCases),
                         [](const auto& tested) { return std::string(tested.param.type); });

}  // namespace
}  // namespace KitTests
