/*
 * Checks that level, event and attribution calls reach the installed analytics in the order they
 * were made, each with its level, parameters and game time, and that they do nothing when no back
 * end is installed. A test picks between the two by calling the fixture's Install or leaving it
 * out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "services/attribution.h"
#include "services/tessaly.h"
#include "services_fixture.h"

namespace {

using platform::AnalyticsCall;
using platform::ParamValue;
using Spindrel::Attribution;
using Spindrel::Params;
using Spindrel::Tessaly;

class AnalyticsTest : public ServiceTests::ServicesTest {};

TEST_F(AnalyticsTest, EveryCallIsRecordedWithTheGameTime) {
    Install();
    engine::World world;
    // One step takes the clock to 0.5 s, and as no other follows, all four records must carry that
    // time.
    world.Step(0.5f);
    Tessaly::LevelStarted(3);
    Tessaly::Event("upgrade", 7, Params::New().Set("value", 2));
    Tessaly::LevelCompleted(3, Params::New().Set("k", "v"));
    Attribution::TrackEvent("ab12cd");

    const auto& records = analytics.Records();
    ASSERT_EQ(records.size(), 4u);
    struct Expected {
        AnalyticsCall call = AnalyticsCall::Event;
        const char* type = "";
        int32_t level = 0;
        std::size_t paramCount = 0;
    };
    // Level calls have no type, while an attribution call keeps its token there, with level 0 and
    // no parameters.
    const Expected expected[] = {{AnalyticsCall::LevelStarted, "", 3, 0},
                                 {AnalyticsCall::Event, "upgrade", 7, 1},
                                 {AnalyticsCall::LevelCompleted, "", 3, 1},
                                 {AnalyticsCall::Attribution, "ab12cd", 0, 0}};
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].call, expected[i].call);
        EXPECT_EQ(records[i].type, expected[i].type);
        EXPECT_EQ(records[i].level, expected[i].level);
        EXPECT_EQ(records[i].params.size(), expected[i].paramCount);
        EXPECT_DOUBLE_EQ(records[i].t, 0.5);
    }
    // The value's kind counts in the comparison: a plain 2 must be held as a 32-bit integer.
    EXPECT_EQ(records[1].params[0], (Params::Entry{"value", ParamValue(int32_t{2})}));
}

TEST_F(AnalyticsTest, WithoutASinkCallsDoNothing) {
    Tessaly::Event("upgrade", 1);
    Attribution::TrackEvent("ab12cd");
    EXPECT_TRUE(analytics.Records().empty());
}

}  // namespace
