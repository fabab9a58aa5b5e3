/*
 * Tests a button component that listens to the engine button on its own object and runs an
 * overridable action on each press. One test follows presses through to the action and past the
 * component's destruction, and the other captures the error log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui_button.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/world.h"

namespace {

class CountingButton : public engine::ComponentOf<CountingButton, Core::UI::UIButton> {
public:
    int actions = 0;

protected:
    void DoAction() override { ++actions; }
};

TEST(UIButtonTest, PressRunsTheActionUntilTheComponentIsDestroyed) {
    engine::World world;
    engine::GameObject* o = world.activeScene().CreateObject("Debug");
    auto* button = o->AddComponent<engine::Button>();
    // The engine button has to be there first, because the lookup happens while this component is
    // being added.
    auto* action = o->AddComponent<CountingButton>();
    button->Press();
    EXPECT_EQ(action->actions, 1);

    world.Destroy(*action);
    world.Step(1.0f / 60);
    button->Press();  // would call into the destroyed component if still subscribed
}

TEST(UIButtonTest, AMissingButtonIsLogged) {
    std::vector<std::string> errors;
    engine::LogSink previous =
        engine::SetLogSink([&errors](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    engine::World world;
    world.activeScene().CreateObject("Debug")->AddComponent<CountingButton>();
    // The sink writes into the local vector by reference, so it must not stay installed after this
    // test.
    engine::SetLogSink(previous);
    EXPECT_EQ(errors, std::vector<std::string>{"Button component not found!"});
}

}  // namespace
