/*
 * Checks that host::ParseDuration turns signed texts such as "+2h10m" into microseconds and that
 * host::DurationText writes such amounts back. Two parameterized suites feed the parser good and
 * faulty texts; a faulty one must yield no value and leave its reason in the caller's error
 * string. The last test joins both functions in a round trip.
 */
#include <gtest/gtest.h>

#include "host/duration.h"

namespace {

struct GoodDuration {
    const char* text;
    int64_t micros;
};

class DurationReads : public ::testing::TestWithParam<GoodDuration> {};

TEST_P(DurationReads, ToMicroseconds) {
    std::string error;
    std::optional<int64_t> micros = host::ParseDuration(GetParam().text, error);
    ASSERT_TRUE(micros) << error;
    EXPECT_EQ(*micros, GetParam().micros);
}

// Amounts of different units add up under one sign: "+1d1s" is 86,400 s plus 1 s, hence
// 86'401'000'000. Fractions reach down to a single microsecond, and "-0s" is plain 0.
INSTANTIATE_TEST_SUITE_P(
    Amounts, DurationReads,
    ::testing::Values(GoodDuration{"+2h10m", 7'800'000'000}, GoodDuration{"+45s", 45'000'000},
                      GoodDuration{"-1h", -3'600'000'000}, GoodDuration{"+1d1s", 86'401'000'000},
                      GoodDuration{"+1.5m", 90'000'000}, GoodDuration{"+0.000001s", 1},
                      GoodDuration{"-0s", 0}, GoodDuration{"+1d2h3m4s", 93'784'000'000}));

struct BadDuration {
    const char* text;
    const char* why;
};

class DurationRejects : public ::testing::TestWithParam<BadDuration> {};

TEST_P(DurationRejects, WithTheReason) {
    std::string error;
    EXPECT_FALSE(host::ParseDuration(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
    // The message has to quote the whole input as well, so for the empty text it must contain ''.
    EXPECT_NE(error.find(std::string("'") + GetParam().text + "'"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DurationRejects,
    ::testing::Values(BadDuration{"2h", "needs a + or - sign"}, BadDuration{"", "needs a + or -"},
                      BadDuration{"+", "has no amount"},
                      BadDuration{"+h", "has 'h' where a number belongs"},
                      BadDuration{"+2", "without a unit"}, BadDuration{"+2y", "unknown unit 'y'"},
                      BadDuration{"+10m2h", "repeats a unit or puts a larger one after"},
                      BadDuration{"+2h2h", "repeats a unit"},
                      BadDuration{"+1..5s", "malformed number"},
                      BadDuration{"+2h 10m", "has ' ' where a number belongs"},
                      BadDuration{"+40000d", "longer than 100 years"}));

TEST(DurationText, ReadsBackAsTheSameMove) {
    const std::pair<int64_t, const char*> cases[] = {
        {7'800'000'000, "+2h10m"},
        {-45'000'000, "-45s"},
        {0, "+0s"},
        {1'500'000, "+1.5s"},
        {-1, "-0.000001s"},
        {86'400'000'000, "+1d"},
        {93'784'250'000, "+1d2h3m4.25s"},
    };
    // Parts that are zero are left out, so a full day is "+1d", but 0 itself still needs a unit
    // and a sign and becomes "+0s".
    for (const auto& [micros, text] : cases) {
        EXPECT_EQ(host::DurationText(micros), text);
        std::string error;
        EXPECT_EQ(host::ParseDuration(host::DurationText(micros), error), micros) << text;
    }
}

}  // namespace
