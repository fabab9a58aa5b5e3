/*
 * Steps a bare world in fixed frames of 1/60 s and checks how two reward icons and the up button
 * change with time, then the text of durations. The fixture's advert network starts without an
 * advert; a test swaps its policy and steps on to see the sprite and the spin react. The icons
 * poll, so a new policy shows up after some stepping or when the icon is shown again. Icons get
 * their fields while inactive, since activation starts their work.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "host/installed_services.h"
#include "platform/deployment.h"
#include "platform/memory_analytics.h"
#include "platform/simulated_ad_network.h"
#include "services/ad_manager.h"
#include "ui/buttons/duration_text.h"
#include "ui/buttons/loading_reward.h"
#include "ui/buttons/up_button.h"
#include "ui/buttons/upgrade_money_icon.h"

namespace ButtonTests {
namespace {

namespace UI = Spindrel::UI;

// A bare world with the advert facade on a network that has no advert until told.
class SmallScene : public ::testing::Test {
protected:
    SmallScene() {
        network.SetPolicy(Policy(false));
        Create("AdManager")->AddComponent<Spindrel::Managers::AdManager>();
        // Six frames run with the manager alone, before a test adds its own objects.
        Step(0.1);
    }

    static platform::AdPolicy Policy(bool isFilled) {
        return {.initSeconds = 0, .loadSeconds = 0, .isFilled = isFilled};
    }
    engine::GameObject* Create(const char* name) { return world.activeScene().CreateObject(name); }
    // Shown once its pictures are set, as a scene file would give them.
    template <class Icon>
    Icon& AddIcon() {
        engine::GameObject* object = Create("Icon");
        object->SetActive(false);
        auto* icon = object->AddComponent<Icon>();
        icon->image = object->AddComponent<engine::Image>();
        icon->rewardIcon = "reward";
        icon->loadingIcon = "loading";
        object->SetActive(true);
        return *icon;
    }
    void Step(double seconds) {
        // The small tolerance stops a rounding remainder from costing an extra frame: 1.25 s gives
        // 75 frames.
        for (double left = seconds; left > 1e-9; left -= kFrame)
            world.Step(kFrame);
    }
    // The icon's turn about z in degrees, 0 to 360.
    static float Turn(const engine::Component& icon) {
        // fmod keeps the sign of its first argument, so a turn of -30 stays -30 here and becomes
        // 330 below.
        float z = std::fmod(icon.transform().localEulerAngles().z, 360.0f);
        return z < 0 ? z + 360 : z;
    }

    static constexpr float kFrame = 1.0f / 60;
    platform::MemoryAnalytics analytics;
    platform::SimulatedAdNetwork network;
    platform::Deployment deployment =
        platform::Deployment::Load(engine::TemplateLibrary::AssetRoot());
    // Holds pointers to the three members above, so they must be declared before it. The world
    // comes last and is therefore destroyed first, while the services still stand.
    host::InstalledServices installed{
        {.analytics = &analytics, .ads = &network, .deployment = &deployment}};
    engine::World world;
};

TEST_F(SmallScene, TheLoadingIconSpinsSteadilyUntilAnAdvertIsReady) {
    UI::LoadingReward& icon = AddIcon<UI::LoadingReward>();
    Step(1.25);
    EXPECT_EQ(icon.image->sprite, "loading");
    // 120 degrees a second: 1.25 s gives 150, and 2.75 s gives 330 below. One frame is 2 degrees,
    // so the tolerance of 3 allows for a start one frame off.
    EXPECT_NEAR(Turn(icon), 150, 3);
    Step(1.5);
    EXPECT_NEAR(Turn(icon), 330, 3);

    network.SetPolicy(Policy(true));
    Step(1.1);
    EXPECT_EQ(icon.image->sprite, "reward");
    EXPECT_FALSE(engine::tween::IsTweening(icon.gameObject()));
    EXPECT_NEAR(Turn(icon), 0, 1e-3);

    network.SetPolicy(Policy(false));
    icon.gameObject().SetActive(false);
    icon.gameObject().SetActive(true);  // shown again, it checks at once
    Step(kFrame);
    EXPECT_EQ(icon.image->sprite, "loading");
}

TEST_F(SmallScene, TheUpgradeIconChecksOnlyAfterRewardIconAndStopsAtMoneyIcon) {
    UI::UpgradeMoneyIcon& icon = AddIcon<UI::UpgradeMoneyIcon>();
    icon.moneyIcon = "coin";
    icon.image->sprite = "coin";
    Step(1.5);
    EXPECT_EQ(icon.image->sprite, "coin");

    icon.RewardIcon();
    Step(0.5);
    EXPECT_EQ(icon.image->sprite, "loading");
    EXPECT_TRUE(engine::tween::IsTweening(icon.gameObject()));

    icon.MoneyIcon();
    EXPECT_EQ(icon.image->sprite, "coin");
    EXPECT_FALSE(engine::tween::IsTweening(icon.gameObject()));
    EXPECT_NEAR(Turn(icon), 0, 1e-3);
    network.SetPolicy(Policy(true));
    // With an advert now ready, an icon that still polled would have turned to "reward".
    Step(2);
    EXPECT_EQ(icon.image->sprite, "coin");
}

TEST_F(SmallScene, TheUpButtonShakesOnlyAfterThreeQuietMinutes) {
    engine::GameObject* object = Create("UpButton");
    auto* button = object->AddComponent<engine::Button>();
    auto* up = object->AddComponent<UI::UpButton>();
    up->strength = 10;
    up->vibrato = 10;
    up->randomness = 90;
    Step(100);
    button->Press();  // starts the wait again
    // 279 s since the start but 179 since the press, so a wait that ignored the press would have
    // ended already.
    Step(179);
    EXPECT_FALSE(engine::tween::IsTweening(*object));
    // Now 180.5 s after the press, just past the three minutes; one second later the shake is
    // over.
    Step(1.5);
    EXPECT_TRUE(engine::tween::IsTweening(*object));
    Step(1);
    EXPECT_FALSE(engine::tween::IsTweening(*object));
    EXPECT_EQ(object->transform().localPosition, engine::Vec3::Zero());
}

TEST(DurationText, SecondsInTheirShortestForm) {
    EXPECT_EQ(UI::DurationText(30), "提供 30秒");
    EXPECT_EQ(UI::DurationText(37.5f), "提供 37.5秒");
    EXPECT_EQ(UI::DurationText(165), "提供 165秒");
}

}  // namespace
}  // namespace ButtonTests
