/*
 * Follows a rewarded advert from a button tap through the advert facade and the simulated network
 * back to the button, and checks the analytics events sent on the way. Each test installs
 * in-memory analytics, the network and a deployment, then steps an engine world whose frames carry
 * the result to the button. A tap is recorded whether or not an advert can be shown; the result
 * adds a second event, and only a finished advert grants. The last tests check which key the
 * facade starts the network with and what a scene load does to it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/template.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"
#include "host/installed_services.h"
#include "platform/deployment.h"
#include "platform/memory_analytics.h"
#include "platform/simulated_ad_network.h"
#include "services/ad_manager.h"
#include "services/rewarded_flow.h"

namespace {

using platform::AdPolicy;
using platform::BrindleRewardedAdResult;
using platform::ParamValue;
using Spindrel::Managers::AdManager;

constexpr float kFrame = 1.0f / 60;

// A reward button as the game's buttons are written: it reports its tap, and grants only for an
// advert watched to the end.
class RewardButton : public engine::ComponentOf<RewardButton> {
public:
    // Goes out as the "source" parameter of the events, and Button() also uses it as the object's
    // name.
    std::string source;
    int grantCount = 0;

    // The answer tells whether an advert was started; the tap is recorded even when it is false.
    bool OnRewardedButtonTapped() { return Spindrel::StartRewardedFlow(*this, source); }
    // Receives the result of the show. The report sends the matching event, and its answer decides
    // the grant, so a skipped or failed advert is recorded but gives nothing.
    void OnRewardedComplete(BrindleRewardedAdResult result) {
        if (Spindrel::ReportRewardedResult(source, result)) RewardedComplete();
    }
    void RewardedComplete() { ++grantCount; }
};

// An analytics record cut down to what these tests compare; the defaulted equality lets whole
// lists be checked at once, order included.
struct Event {
    std::string type;
    std::string source;
    bool operator==(const Event&) const = default;
};

class RewardedFlowTest : public ::testing::Test {
protected:
    // An advert facade on a ready network with the given policy.
    void StartAds(AdPolicy policy) {
        // The policy has to be in place first, because creating the facade already starts the
        // network.
        network.SetPolicy(policy);
        CreateAdManager();
        // A few frames let a zero-second start and load go through, so that an advert is ready for
        // the first tap.
        Steps(3);
    }
    AdManager* CreateAdManager() {
        return world.activeScene().CreateObject("AdManager")->AddComponent<AdManager>();
    }
    RewardButton& Button(std::string source) {
        auto* button = world.activeScene().CreateObject(source)->AddComponent<RewardButton>();
        // The string is moved only after the object has been created with it as its name.
        button->source = std::move(source);
        return *button;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }
    // Shared check for a tap that cannot show an advert: it is refused, leaves one rw_tapped event
    // and starts no show. The 120 frames are 2 s of game time, in which a late result or grant
    // would turn up.
    void ExpectOnlyTheTap() {
        RewardButton& button = Button("free_gear_button");
        EXPECT_FALSE(AdManager::IsRewardedAvailable());
        EXPECT_FALSE(button.OnRewardedButtonTapped());
        Steps(120);
        EXPECT_EQ(Events(), (std::vector<Event>{{"rw_tapped", "free_gear_button"}}));
        EXPECT_EQ(button.grantCount, 0);
        EXPECT_EQ(network.ShowCount(), 0);
    }
    // Turns the records into events and checks their shape on the way: level 0 and a single text
    // parameter named "source". A record without parameters, or with another kind of value, throws
    // and fails the test.
    std::vector<Event> Events() const {
        std::vector<Event> events;
        for (const platform::AnalyticsRecord& record : analytics.Records()) {
            EXPECT_EQ(record.level, 0);
            EXPECT_EQ(record.params.size(), 1u);
            const auto& [key, value] = record.params.at(0);
            EXPECT_EQ(key, "source");
            events.push_back({record.type, std::get<std::string>(value)});
        }
        return events;
    }

    // The order of these members matters. The services are installed through pointers to the ones
    // above them, and members are destroyed in reverse, so the world goes first, then the
    // installation, and only then the objects it points to.
    platform::MemoryAnalytics analytics;
    platform::SimulatedAdNetwork network;
    platform::Deployment deployment =
        platform::Deployment::Load(engine::TemplateLibrary::AssetRoot());
    host::InstalledServices installed{
        {.analytics = &analytics, .ads = &network, .deployment = &deployment}};
    engine::World world;
};

constexpr AdPolicy kQuick{.initSeconds = 0, .loadSeconds = 0};

TEST_F(RewardedFlowTest, OnlyAFinishedAdvertGrants) {
    struct Case {
        BrindleRewardedAdResult result;
        const char* event;
        const char* logLine;
        int grantCount;
    };
    const Case cases[] = {
        {BrindleRewardedAdResult::Finished, "rw_completed", "Status:FinishedCAll back", 1},
        {BrindleRewardedAdResult::Skipped, "rw_skipped", "Status:SkippedCAll back", 0},
        {BrindleRewardedAdResult::Failed, "rw_failed", "Status:FailedCAll back", 0},
    };
    AdPolicy policy = kQuick;
    // Half a second is 30 frames, so the 60 steps of a pass cover the show, its result and the
    // zero-second load of the next advert, which the next pass needs at once.
    policy.watchSeconds = 0.5f;
    StartAds(policy);
    std::vector<std::string> lines;
    // Setting a sink hands back the one it replaces, which is kept to be put back at the end.
    engine::LogSink previous = engine::SetLogSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        analytics.Clear();
        lines.clear();
        policy.result = c.result;
        // The advert of this pass is already loaded, so its result comes from the policy in force
        // at the show, not from the one at the load.
        network.SetPolicy(policy);
        RewardButton& button = Button("x2_income_button");

        ASSERT_TRUE(button.OnRewardedButtonTapped());
        // An accepted tap also stamps the facade's last show time with the current game time.
        EXPECT_DOUBLE_EQ(AdManager::_lastInterstitialShowTime, engine::Time::time());
        EXPECT_EQ(Events(), (std::vector<Event>{{"rw_tapped", "x2_income_button"}}));
        Steps(60);
        EXPECT_EQ(Events(), (std::vector<Event>{{"rw_tapped", "x2_income_button"},
                                                {c.event, "x2_income_button"}}));
        EXPECT_EQ(button.grantCount, c.grantCount);
        // The result must log exactly one line, compared letter by letter with its capitals and
        // spacing.
        EXPECT_EQ(lines, std::vector<std::string>{c.logLine});
    }
    engine::SetLogSink(std::move(previous));
}

TEST_F(RewardedFlowTest, WithNoAdvertLoadedOnlyTheTapIsSent) {
    StartAds(*platform::AdPolicyFromName("unavailable", kQuick));
    ASSERT_TRUE(network.IsInitialized());
    ExpectOnlyTheTap();
}

TEST_F(RewardedFlowTest, BeforeTheServiceIsReadyOnlyTheTapIsSent) {
    AdPolicy neverReady = kQuick;
    // The tests step about 2 s in all, far short of this start time, so the network stays unready
    // throughout.
    neverReady.initSeconds = 1e9f;
    StartAds(neverReady);
    ExpectOnlyTheTap();
}

TEST_F(RewardedFlowTest, ASecondRequestTakesThePendingResult) {
    AdPolicy policy = kQuick;
    policy.isInteractive = true;
    StartAds(policy);
    RewardButton& first = Button("auto_clicker_button");
    RewardButton& second = Button("expand_area");

    // One pending receiver is kept, and a later request replaces it even when that request is
    // refused. The first button started the advert, yet the result is recorded under "expand_area"
    // and the grant goes to the second.
    EXPECT_TRUE(first.OnRewardedButtonTapped());
    EXPECT_FALSE(second.OnRewardedButtonTapped());  // the first advert is still on screen
    network.Complete(BrindleRewardedAdResult::Finished);
    Steps(1);
    EXPECT_EQ(Events(), (std::vector<Event>{{"rw_tapped", "auto_clicker_button"},
                                            {"rw_tapped", "expand_area"},
                                            {"rw_completed", "expand_area"}}));
    EXPECT_EQ(first.grantCount, 0);
    EXPECT_EQ(second.grantCount, 1);
}

TEST_F(RewardedFlowTest, AButtonGoneBeforeTheResultReceivesNothing) {
    AdPolicy policy = kQuick;
    policy.isInteractive = true;
    StartAds(policy);
    RewardButton& button = Button("area_unlocked");
    ASSERT_TRUE(button.OnRewardedButtonTapped());
    world.Destroy(button.gameObject());
    // This frame lets the removal take effect while the advert is still on screen, so the result
    // finds no button: no second event is sent.
    Steps(1);
    network.Complete(BrindleRewardedAdResult::Finished);
    Steps(1);
    EXPECT_EQ(Events(), (std::vector<Event>{{"rw_tapped", "area_unlocked"}}));
}

TEST_F(RewardedFlowTest, UnknownResultsAreIgnored) {
    // A value outside the known results gives no grant and leaves no record.
    EXPECT_FALSE(Spindrel::ReportRewardedResult("save_nick_button",
                                                static_cast<BrindleRewardedAdResult>(7)));
    EXPECT_TRUE(analytics.Records().empty());
}

// The key is the installed deployment's; with none installed, or an empty key, adverts are off.
TEST_F(RewardedFlowTest, TheFacadeStartsWithTheKeyOfTheInstalledDeploymentOnly) {
    struct Case {
        std::optional<std::string> key;  // none: no deployment installed
        std::string started;             // the key the network was started with; empty: none
    };
    const Case cases[] = {{"installed-key", "installed-key"}, {"", ""}, {std::nullopt, ""}};
    engine::LogSink previous = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.value_or("no deployment"));
        // Built in every case so that its address can be taken below; without a key it stays empty
        // and is not installed.
        platform::Deployment installedDeployment(c.key ? nlohmann::json{{"adAppKey", *c.key}}
                                                       : nlohmann::json::object());
        platform::SimulatedAdNetwork installedNetwork;
        // Takes the place of the fixture's services for this pass. It is declared after the
        // deployment and the network it points to, so it is removed before they are destroyed.
        host::InstalledServices installing({.analytics = &analytics,
                                            .ads = &installedNetwork,
                                            .deployment = c.key ? &installedDeployment : nullptr});
        AdManager* facade = CreateAdManager();
        EXPECT_EQ(installedNetwork.AppKey(), c.started);
        // The facade must be gone before the next pass, since a second one beside a living first
        // would not start the network. The step completes the removal.
        world.Destroy(facade->gameObject());
        Steps(1);
    }
    engine::SetLogSink(std::move(previous));
}

TEST_F(RewardedFlowTest, TheFacadeStartsOnceWithTheDeploymentKeyAndOutlivesSceneLoads) {
    // Moves the clock off zero, so that the stamp checked below can only be the time at which the
    // facade was created.
    world.Step(2.5f);
    AdManager* facade = CreateAdManager();
    EXPECT_EQ(AdManager::instance.Get(), facade);
    EXPECT_DOUBLE_EQ(AdManager::_lastInterstitialShowTime, 2.5);
    std::optional<std::string> key = platform::Deployment::Load(SPINDREL_ASSET_DIR).Get("adAppKey");
    ASSERT_TRUE(key);
    EXPECT_EQ(network.AppKey(), *key);

    network = platform::SimulatedAdNetwork();  // forgets the start, to see a second one
    AdManager* duplicate = CreateAdManager();
    // A handle turns false once its object is destroyed, which a plain pointer could not tell.
    engine::Handle<engine::GameObject> duplicateObject = &duplicate->gameObject();
    // The new scene is built without a facade, so the one found after the load must be the first,
    // carried over.
    world.SetSceneBuilder([](engine::World&, engine::Scene&) { return std::string(); });
    world.LoadSceneNow("Next");
    Steps(1);
    EXPECT_FALSE(duplicateObject);
    EXPECT_EQ(AdManager::instance.Get(), facade);
    // Still no key on the fresh network: neither the duplicate nor the scene load started it
    // again.
    EXPECT_TRUE(network.AppKey().empty());
}

}  // namespace
