/*
 * Fixes the text form of an analytics record and checks how records travel through the sinks. The
 * first test compares ToJsonLine with literal lines; the later tests build their expectations with
 * ToJsonLine itself, so they check framing, flushing and order, not the format. File sinks work in
 * a temporary folder, and the tee is checked through two memory sinks whose contents can be read
 * back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/analytics_json.h"
#include "platform/jsonl_analytics.h"
#include "platform/memory_analytics.h"
#include "platform/tee_analytics.h"
#include "test_support.h"

namespace platform {
namespace {

AnalyticsRecord Make(double t, AnalyticsCall call, std::string type, int32_t level,
                     std::vector<std::pair<std::string, ParamValue>> params = {}) {
    return {t, call, std::move(type), level, std::move(params)};
}

struct LineCase {
    AnalyticsRecord record;
    const char* line;
};

TEST(AnalyticsJsonTest, ALineHasTheFixedFieldsAndParamsInTheirOrder) {
    // Params are written as an array of pairs, not an object, so "z" stays ahead of "a". Whole
    // doubles keep a fraction (61 becomes 61.0) while int32 values do not. The lone byte FF is not
    // valid UTF-8 and comes out as the replacement character, bytes EF BF BD.
    const std::vector<LineCase> cases = {
        {Make(12.5, AnalyticsCall::Event, "rw_tapped", 3,
              {{"source", std::string("shop")}, {"count", int32_t{2}}, {"ratio", 0.25}}),
         R"({"t":12.5,"call":"Event","type":"rw_tapped","level":3,)"
         R"("params":[["source","shop"],["count",2],["ratio",0.25]]})"},
        {Make(0, AnalyticsCall::LevelStarted, "", 1),
         R"({"t":0.0,"call":"LevelStarted","type":"","level":1,"params":[]})"},
        {Make(61, AnalyticsCall::LevelCompleted, "", -2, {{"z", 1.0}, {"a", int32_t{-5}}}),
         R"({"t":61.0,"call":"LevelCompleted","type":"","level":-2,)"
         R"("params":[["z",1.0],["a",-5]]})"},
        {Make(3.25, AnalyticsCall::Attribution, "k3v9qa", 10),
         R"({"t":3.25,"call":"Attribution","type":"k3v9qa","level":10,"params":[]})"},
        {Make(1, AnalyticsCall::Event, "name \"quoted\"\n", 0,
              {{"player", std::string("Zo\xC3\xAB")}, {"bad", std::string("a\xFF")}}),
         "{\"t\":1.0,\"call\":\"Event\",\"type\":\"name \\\"quoted\\\"\\n\",\"level\":0,"
         "\"params\":[[\"player\",\"Zo\xC3\xAB\"],[\"bad\",\"a\xEF\xBF\xBD\"]]}"},
        {Make(2, AnalyticsCall::Event, "big", 0, {{"max", int32_t{2147483647}}, {"money", 1e15}}),
         R"({"t":2.0,"call":"Event","type":"big","level":0,)"
         R"("params":[["max",2147483647],["money",1e+15]]})"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(ToJsonLine(c.record), c.line);
    }
}

TEST(JsonlAnalyticsTest, AppendsOneFlushedLinePerRecordAndKeepsOldLines) {
    test::TempDir dir;
    // The "state" folder does not exist yet, so opening the sink has to create it.
    std::filesystem::path path = dir / "state/analytics.jsonl";
    AnalyticsRecord first = Make(1, AnalyticsCall::LevelStarted, "", 1);
    AnalyticsRecord second = Make(2, AnalyticsCall::Event, "merge", 1, {{"n", int32_t{4}}});
    {
        JsonlAnalytics sink(path);
        ASSERT_TRUE(sink.IsOpen());
        sink.Record(first);
        // Read while the sink is still open: a line left in a buffer until the destructor ran
        // would be missing here.
        EXPECT_EQ(test::ReadFile(path), ToJsonLine(first) + "\n");  // flushed at once
    }
    // A second sink on the same path must append; truncating on open would lose the first line.
    JsonlAnalytics(path).Record(second);
    EXPECT_EQ(test::ReadFile(path), ToJsonLine(first) + "\n" + ToJsonLine(second) + "\n");
}

TEST(JsonlAnalyticsTest, AFileThatCannotBeOpenedIsLoggedAndRecordsAreDropped) {
    test::TempDir dir;
    // A plain file stands where the path needs a folder, so the sink can create neither the folder
    // nor the log.
    test::WriteFile(dir / "blocker", "");
    test::LogCapture log;
    JsonlAnalytics sink(dir / "blocker/analytics.jsonl");
    sink.Record(Make(1, AnalyticsCall::Event, "x", 0));
    EXPECT_FALSE(sink.IsOpen());
    // One line covers both the failed open and the dropped record, so dropping adds no message of
    // its own.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(TeeAnalyticsTest, EverySinkGetsEveryRecordAndClearEmptiesMemory) {
    // The tee is given the addresses of these two, so they are declared first and destroyed after
    // it.
    MemoryAnalytics a, b;
    TeeAnalytics tee({&a, &b});
    AnalyticsRecord second = Make(2, AnalyticsCall::Event, "two", 0, {{"k", std::string("v")}});
    tee.Record(Make(1, AnalyticsCall::Event, "one", 0));
    tee.Record(second);
    for (const MemoryAnalytics* sink : {&a, &b}) {
        ASSERT_EQ(sink->Records().size(), 2u);
        EXPECT_EQ(ToJsonLine(sink->Records()[1]), ToJsonLine(second));
    }
    a.Clear();
    EXPECT_TRUE(a.Records().empty());
    EXPECT_EQ(b.Records().size(), 2u);
}

}  // namespace
}  // namespace platform
