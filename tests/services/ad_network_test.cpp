/*
 * Drives the simulated advert network with hand-fed tick lengths and checks when it becomes ready,
 * when an advert is loaded and when the result of a show arrives. The fixture sets the policy
 * before it starts the network, and its callbacks count ready notices and collect results, so a
 * test can tell in which tick each one came. The last test checks how policy names turn into
 * outcomes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/ad_policy.h"
#include "platform/simulated_ad_network.h"

namespace {

using platform::AdPolicy;
using platform::BrindleRewardedAdResult;
using platform::SimulatedAdNetwork;

class AdNetworkTest : public ::testing::Test {
protected:
    // Starts the network and collects its results.
    void Start(const AdPolicy& policy) {
        network.SetPolicy(policy);
        network.Initialize("key", [this] { ++readyCount; });
    }
    void Show() {
        network.ShowRewarded([this](BrindleRewardedAdResult r) { results.push_back(r); });
    }

    SimulatedAdNetwork network;
    int readyCount = 0;
    std::vector<BrindleRewardedAdResult> results;
};

TEST_F(AdNetworkTest, ReadyNoticeAfterTheStartAndAnAdvertAfterItsLoad) {
    Start({.initSeconds = 1, .loadSeconds = 2});
    // The load time counts from the end of the start: at 1 + 1.5 = 2.5 s in total the advert is
    // still missing, and it arrives at 1 + 2 = 3 s. The steps are exact in binary, so each limit
    // is met without rounding.
    network.Tick(0.75f);
    EXPECT_EQ(readyCount, 0);
    network.Tick(0.25f);
    EXPECT_EQ(readyCount, 1);
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_FALSE(network.IsRewardedReady());
    network.Tick(1.5f);
    EXPECT_FALSE(network.IsRewardedReady());
    network.Tick(0.5f);
    EXPECT_TRUE(network.IsRewardedReady());
    network.Tick(100);
    EXPECT_EQ(readyCount, 1);
}

TEST_F(AdNetworkTest, AnUnavailablePolicyNeverFillsAndAShowFailsOnTheNextTick) {
    Start(*platform::AdPolicyFromName("unavailable"));
    network.Tick(10'000);
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_FALSE(network.IsRewardedReady());
    Show();
    EXPECT_TRUE(results.empty());
    // A show with nothing loaded is answered as failed, but not from inside the call: the next
    // tick delivers it, even one of zero length. It does not count as a show.
    network.Tick(0);
    EXPECT_EQ(results, std::vector{BrindleRewardedAdResult::Failed});
    EXPECT_EQ(network.ShowCount(), 0);
}

TEST_F(AdNetworkTest, AHeadlessShowEndsAfterItsLengthAndTheNextAdvertLoads) {
    for (BrindleRewardedAdResult result :
         {BrindleRewardedAdResult::Finished, BrindleRewardedAdResult::Skipped,
          BrindleRewardedAdResult::Failed}) {
        // A fresh network for each outcome keeps the show count at 1 and drops the advert loaded
        // at the end of the pass before.
        network = SimulatedAdNetwork();
        results.clear();
        Start({.initSeconds = 0, .loadSeconds = 2, .result = result, .watchSeconds = 5});
        // This tick completes the zero-second start, so the 2 s load runs in full in the next one.
        network.Tick(0);
        network.Tick(2);
        ASSERT_TRUE(network.IsRewardedReady());

        Show();
        EXPECT_FALSE(network.IsRewardedReady());
        // The pending show holds the seconds left and is empty when nothing is on screen. Here 5 s
        // are left, 4.5 s pass without a result, and the last 0.5 s brings it.
        EXPECT_EQ(network.PendingShow(), 5.0f);
        network.Tick(4.5f);
        EXPECT_TRUE(results.empty());
        network.Tick(0.5f);
        EXPECT_EQ(results, std::vector{result});
        EXPECT_FALSE(network.PendingShow());
        EXPECT_FALSE(network.IsRewardedReady());
        // The next load starts when the show ends, so it takes its full 2 s again.
        network.Tick(2);
        EXPECT_TRUE(network.IsRewardedReady());
        EXPECT_EQ(network.ShowCount(), 1);
    }
}

TEST_F(AdNetworkTest, AnInteractiveShowWaitsForThePlayersChoice) {
    Start({.initSeconds = 0, .loadSeconds = 0, .watchSeconds = 10, .isInteractive = true});
    network.Tick(0);
    Show();
    network.Tick(4);
    EXPECT_EQ(network.PendingShow(), 6.0f);
    network.Tick(100);
    // The time left stops at zero, and the show stays pending instead of becoming empty: 10 - 4 =
    // 6, then 100 s more give 0 and still no result.
    EXPECT_EQ(network.PendingShow(), 0.0f);
    EXPECT_TRUE(results.empty());

    network.Complete(BrindleRewardedAdResult::Skipped);
    EXPECT_TRUE(results.empty());  // notices come from the tick only
    network.Tick(0);
    EXPECT_EQ(results, std::vector{BrindleRewardedAdResult::Skipped});
    network.Complete(BrindleRewardedAdResult::Finished);  // nothing on screen
    network.Tick(0);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdNetworkTest, ALateStartOfAReadyServiceIsToldOnce) {
    Start({.initSeconds = 0});
    network.Tick(0);
    int lateCount = 0;
    // Starting a network that is already ready still tells the new callback, once and in a tick,
    // without telling the first callback again.
    network.Initialize("key", [&] { ++lateCount; });
    network.Tick(0);
    network.Tick(0);
    EXPECT_EQ(lateCount, 1);
    EXPECT_EQ(readyCount, 1);
}

TEST(AdPolicyTest, NamesSetTheOutcomeAndKeepTheTimes) {
    // The base result shows through for "unavailable", which only turns the fill off; the other
    // names set the result themselves. The load time of 7 must survive in every case.
    const AdPolicy base{.loadSeconds = 7, .result = BrindleRewardedAdResult::Skipped};
    struct Case {
        const char* name;
        bool isFilled;
        BrindleRewardedAdResult result;
    };
    const Case cases[] = {{"finished", true, BrindleRewardedAdResult::Finished},
                          {"skipped", true, BrindleRewardedAdResult::Skipped},
                          {"failed", true, BrindleRewardedAdResult::Failed},
                          {"unavailable", false, BrindleRewardedAdResult::Skipped}};
    for (const Case& c : cases) {
        std::optional<AdPolicy> policy = platform::AdPolicyFromName(c.name, base);
        ASSERT_TRUE(policy) << c.name;
        EXPECT_EQ(policy->isFilled, c.isFilled) << c.name;
        EXPECT_EQ(policy->result, c.result) << c.name;
        EXPECT_EQ(policy->loadSeconds, 7) << c.name;
    }
    // Names are matched with their case, and an unknown one gives no policy instead of the base.
    EXPECT_FALSE(platform::AdPolicyFromName("Finished"));
    EXPECT_FALSE(platform::AdPolicyFromName(""));
}

}  // namespace
