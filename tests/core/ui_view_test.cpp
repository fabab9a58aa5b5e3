/*
 * Tests how a view follows the object bound to it. Setup draws once and subscribes to the object's
 * update event, and each later change notifies the view, which reads the value again. Destroying
 * the view or binding another object has to end the subscription.
 */
#include <gtest/gtest.h>

#include "core/presentable.h"
#include "core/ui_view.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace {

struct Counter : Core::UI::IPresentable {
    Core::Utility::Notification<>& OnUpdatedEvent() override { return updated; }
    void Change(int v) {
        value = v;
        updated.Notify();
    }
    int value = 0;
    Core::Utility::Notification<> updated;
};

class CounterView : public engine::ComponentOf<CounterView, Core::UI::UIView<Counter>> {
public:
    // Starts at a value that no test binds, so a draw that never happened shows up.
    int shown = -1;
    int draws = 0;

protected:
    void UpdateView() override {
        shown = GetBoundObject()->value;
        ++draws;
    }
};

TEST(UIViewTest, DrawsOnSetupAndOnEveryChangeUntilDestroyed) {
    Counter counter;  // outlives the world, as a bound object must outlive its view
    counter.value = 4;
    engine::World world;
    auto* view = world.activeScene().CreateObject("View")->AddComponent<CounterView>();
    view->Setup(counter);
    EXPECT_EQ(view->shown, 4);
    counter.Change(7);
    EXPECT_EQ(view->shown, 7);
    EXPECT_EQ(view->draws, 2);

    world.Destroy(view->gameObject());
    world.Step(1.0f / 60);
    counter.Change(9);  // would reach a destroyed view if the subscription stayed
}

TEST(UIViewTest, RebindingDropsTheEarlierObject) {
    Counter first;
    Counter second;
    engine::World world;
    auto* view = world.activeScene().CreateObject("View")->AddComponent<CounterView>();
    view->Setup(first);
    view->Setup(second);
    first.Change(5);
    EXPECT_EQ(view->GetBoundObject(), &second);
    // One draw for each Setup. The change to the first object adds none, as its subscription ended
    // with the second Setup.
    EXPECT_EQ(view->draws, 2);
}

}  // namespace
