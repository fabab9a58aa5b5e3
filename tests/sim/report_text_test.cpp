/*
 * Checks the JSON text that sim::ReportText writes, once for its exact layout and once for its
 * content by parsing it back. The reports are ordered_json, which keeps keys in the order they
 * were read, so the expected text can be one fixed string.
 */
#include <gtest/gtest.h>

#include "sim/report.h"

namespace {

// Lists of plain records (the leaderboard's rows) take a line per record.
TEST(ReportText, PutsShortArraysOnOneLineAndNestsTheRest) {
    // "rows" holds only flat records and gets a line for each. In "list" the second record
    // contains an array, so both records are spread out, even the flat {"a": 1}.
    nlohmann::ordered_json report = nlohmann::ordered_json::parse(
        R"({"money": 5.5, "slots": [0, 3, 1], "open": [], "labels": {},
            "prefs": {"money": "5", "list": [{"a": 1}, {"b": [2]}]},
            "rows": [{"name": "A", "isPlayer": false}, {"name": "B", "isPlayer": true}]})");
    EXPECT_EQ(sim::ReportText(report),
              "{\n"
              "  \"money\": 5.5,\n"
              "  \"slots\": [0, 3, 1],\n"
              "  \"open\": [],\n"
              "  \"labels\": {},\n"
              "  \"prefs\": {\n"
              "    \"money\": \"5\",\n"
              "    \"list\": [\n"
              "      {\n"
              "        \"a\": 1\n"
              "      },\n"
              "      {\n"
              "        \"b\": [2]\n"
              "      }\n"
              "    ]\n"
              "  },\n"
              "  \"rows\": [\n"
              "    {\"name\": \"A\", \"isPlayer\": false},\n"
              "    {\"name\": \"B\", \"isPlayer\": true}\n"
              "  ]\n"
              "}\n");
}

TEST(ReportText, ReadsBackAsTheSameJson) {
    // Values that a hand-written layout could damage: a huge exponent, an escaped quote and
    // newline, null, and arrays inside arrays.
    nlohmann::ordered_json report = nlohmann::ordered_json::parse(
        R"({"t": 1e300, "name": "a \"quoted\"\nline", "ok": true, "none": null,
            "nested": [[1, 2], {"x": [true]}]})");
    EXPECT_EQ(nlohmann::ordered_json::parse(sim::ReportText(report)), report);
}

}  // namespace
