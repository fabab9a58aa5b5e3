/*
 * Checks how ABManager fills its fields from a scene's template values and from remote values, and
 * how the list parser beneath it treats good and bad text. A manager test puts its remote values
 * in place, loads a scene with one manager built from the fixture, then reads the fields through
 * the static instance. Many tests call RefreshData after the load, so that a second read is shown
 * to give the same fields and to add no further warning. The tests at the end call
 * ReadWholeNumberList directly and need no world.
 */
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/ab_manager.h"
#include "config/config_world.h"
#include "config/number_text.h"
#include "platform/test_support.h"

namespace ConfigTests {
namespace {

using Spindrel::Managers::ABManager;

class ABManagerTest : public ConfigWorld {
protected:
    // Remote values have to be set before this call, because the load itself makes the first read.
    // The fixture is parsed anew for each default argument, so a test can alter its own copy
    // without touching another's.
    ABManager& LoadConfig(nlohmann::json values = Fixture("ab_manager")) {
        EXPECT_EQ(LoadScene({Object("ABManager", std::move(values))}), "");
        return *ABManager::instance;
    }
};

TEST_F(ABManagerTest, WithoutRemoteValuesFieldsKeepInitialAndTemplateValues) {
    const ABManager& config = LoadConfig();
    EXPECT_FLOAT_EQ(config.splashWaitTime, 3);
    EXPECT_FLOAT_EQ(config.x2IncomeOfferFirstWaitTime, 300);
    EXPECT_EQ(config.gearKeepItOfferStartLevel, 4);
    EXPECT_TRUE(config.isBoardMerge);
    EXPECT_EQ(config.nextLevelCost, "60000");
    EXPECT_EQ(config.areaPrices, (std::vector<int64_t>{600, 0, 2500, 8000}));
    EXPECT_EQ(config.areaLvlRequirements, (std::vector<int32_t>{5, 8, 11, 14}));
}

TEST_F(ABManagerTest, RemoteValuesReplaceDefaultsAndASecondReadChangesNothing) {
    // Remote values keep their JSON kind: numbers, booleans and text. Both lists travel as one
    // comma-separated text.
    remote.Set("splashWaitTime", 1.5);
    remote.Set("gearKeepItOfferStartLevel", 7);
    remote.Set("isPiggyScene", true);
    remote.Set("nextLevelCost", "90000");
    remote.Set("areaPrices", "0,500,2000,9000");
    // Blanks around a piece are dropped, and -2 is kept: a level requirement may be negative,
    // whereas a negative price is refused in the NegativePrice case below.
    remote.Set("areaLvlRequirements", " 3, -2 ,6,9");
    platform::test::LogCapture log;
    ABManager& config = LoadConfig();
    // The first pass sees what the load read, the second what RefreshData read again. The refresh
    // that ends the second pass can only show up in the log, which is checked after the loop.
    for (int read = 0; read < 2; ++read) {
        EXPECT_FLOAT_EQ(config.splashWaitTime, 1.5f);
        EXPECT_EQ(config.gearKeepItOfferStartLevel, 7);
        EXPECT_TRUE(config.isPiggyScene);
        EXPECT_EQ(config.nextLevelCost, "90000");
        EXPECT_EQ(config.areaPrices, (std::vector<int64_t>{0, 500, 2000, 9000}));
        EXPECT_EQ(config.areaLvlRequirements, (std::vector<int32_t>{3, -2, 6, 9}));
        config.RefreshData();
    }
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

// One remote text for one of the two lists. The entries are 64 bits wide so that the same case
// type serves the prices and the 32-bit requirements.
struct RemoteListCase {
    const char* name;
    const char* key;
    const char* text;
    std::vector<int64_t> entries;
    bool isWarned;
    friend void PrintTo(const RemoteListCase& c, std::ostream* os) { *os << c.name; }
};

class RemoteListTest : public ABManagerTest, public ::testing::WithParamInterface<RemoteListCase> {
protected:
    // Widens the requirements to 64 bits so that both lists compare with the same type. A key
    // other than "areaPrices" is taken to mean the requirements, so a case for a third list needs
    // its own branch here.
    static std::vector<int64_t> Entries(const ABManager& config, std::string_view key) {
        if (key == "areaPrices") return config.areaPrices;
        return {config.areaLvlRequirements.begin(), config.areaLvlRequirements.end()};
    }
};

// The defaults are "600,0,2500,8000" and "5,8,11,14". A bad piece must neither shift the
// entries after it nor leave its area without a price, on the first read as on any other.
TEST_P(RemoteListTest, EachBadOrMissingPieceTakesTheDefaultOfItsPlace) {
    const RemoteListCase& c = GetParam();
    remote.Set(c.key, c.text);
    platform::test::LogCapture log;
    ABManager& config = LoadConfig();
    EXPECT_EQ(Entries(config, c.key), c.entries);
    config.RefreshData();
    EXPECT_EQ(Entries(config, c.key), c.entries) << "after a second read";
    // The count covers both the load and the refresh, so a warning repeated on the second read
    // would fail here. It is an ASSERT because the lines below index the first log entry.
    ASSERT_EQ(log.Lines().size(), c.isWarned ? 1u : 0u) << log.All();
    if (!c.isWarned) return;
    // The warning has to name the key in double quotes and the refused text in single quotes; for
    // the Empty case that means finding a bare pair of single quotes.
    EXPECT_NE(log.Lines()[0].text.find("\"" + std::string(c.key) + "\""), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("'" + std::string(c.text) + "'"), std::string::npos);
}

// In "100,,300" the empty second piece takes 0 and the missing fourth takes 8000, while 300 stays
// third. "1;2;3;4" is a single bad piece, so all four places take their defaults. In "1,2,3,4,x,6"
// the fifth place has no default, so the list ends before it and 6 is dropped. Extra good pieces
// are kept without a warning. 2147483648 is one more than 32 bits can hold, so that place takes 8.
INSTANTIATE_TEST_SUITE_P(
    Texts, RemoteListTest,
    ::testing::Values(
        RemoteListCase{"Whole", "areaPrices", "1,2,3,4", {1, 2, 3, 4}, false},
        RemoteListCase{"Longer", "areaPrices", "1,2,3,4,5", {1, 2, 3, 4, 5}, false},
        RemoteListCase{"Short", "areaPrices", "0,500,2000", {0, 500, 2000, 8000}, true},
        RemoteListCase{"EmptyPiece", "areaPrices", "100,,300", {100, 0, 300, 8000}, true},
        RemoteListCase{"NotAList", "areaPrices", "abc", {600, 0, 2500, 8000}, true},
        RemoteListCase{"Empty", "areaPrices", "", {600, 0, 2500, 8000}, true},
        RemoteListCase{"Separators", "areaPrices", "1;2;3;4", {600, 0, 2500, 8000}, true},
        RemoteListCase{
            "NegativePrice", "areaPrices", "600,-5,2500,8000", {600, 0, 2500, 8000}, true},
        RemoteListCase{"BadPiecePastTheDefaults", "areaPrices", "1,2,3,4,x,6", {1, 2, 3, 4}, true},
        RemoteListCase{"RequirementsShort", "areaLvlRequirements", "9", {9, 8, 11, 14}, true},
        RemoteListCase{"RequirementsBeyond32Bits",
                       "areaLvlRequirements",
                       "1,2147483648",
                       {1, 8, 11, 14},
                       true}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A remote value that must not reach its field. It is held as JSON because the remote side can
// deliver a number where the field holds text, as with -5 for nextLevelCost.
struct RefusedCase {
    const char* name;
    const char* key;
    nlohmann::json value;
    const char* logged;  // the value as the warning names it
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedValueTest : public ABManagerTest, public ::testing::WithParamInterface<RefusedCase> {
protected:
    // The field of `key` as the JSON of its template value.
    static nlohmann::json Held(const ABManager& config, std::string_view key) {
        // Returning JSON lets text and number fields be compared with the fixture in the same way.
        // Unlisted keys fall through to gearCostMultiplierPerLevel, so a case with a new key needs
        // a line here, or it would check the wrong field.
        if (key == "expandAreaPrice") return config.expandAreaPrice;
        if (key == "nextLevelCost") return config.nextLevelCost;
        if (key == "fakeNextLevelCost") return config.fakeNextLevelCost;
        if (key == "incomeCostDifference") return config.incomeCostDifference;
        return config.gearCostMultiplierPerLevel;
    }
};

// Prices that are no whole number from 0, and cost steps below 0, would make something free or
// pay for a purchase; the built-in default stays, with one warning naming the key and value.
TEST_P(RefusedValueTest, KeepsTheBuiltInDefaultAndWarnsOnce) {
    const RefusedCase& c = GetParam();
    remote.Set(c.key, c.value);
    platform::test::LogCapture log;
    ABManager& config = LoadConfig();
    config.RefreshData();

    // The expected value is looked up in the fixture, not written out, so the cases stay valid
    // when a shipped price changes.
    EXPECT_EQ(Held(config, c.key), Fixture("ab_manager")[c.key]);
    ASSERT_EQ(log.Lines().size(), 1u) << log.All();
    EXPECT_NE(log.Lines()[0].text.find("\"" + std::string(c.key) + "\""), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find(c.logged), std::string::npos) << log.All();
}

// Price texts must be plain digits: a thousands separator, a suffix, a sign that makes them
// negative or an empty text is refused. A number is judged by the same rule, so -5 fails for being
// negative and 2.5 for its fraction. The two cost steps are numbers already and fail only for
// being below 0.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedValueTest,
    ::testing::Values(RefusedCase{"ThousandsSeparator", "expandAreaPrice", "2,500", "'2,500'"},
                      RefusedCase{"Suffix", "expandAreaPrice", "2.5K", "'2.5K'"},
                      RefusedCase{"NegativeText", "nextLevelCost", "-60000", "'-60000'"},
                      RefusedCase{"NegativeNumber", "nextLevelCost", -5, "'-5'"},
                      RefusedCase{"Empty", "fakeNextLevelCost", "", "''"},
                      RefusedCase{"Fraction", "expandAreaPrice", 2.5, "2.5"},
                      RefusedCase{"FallingIncomeCosts", "incomeCostDifference", -2000, "-2000"},
                      RefusedCase{"FallingGearCosts", "gearCostMultiplierPerLevel", -1, "-1"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A remote wait, the wait the field should hold afterwards, and a part of the expected warning.
struct SplashWaitCase {
    const char* name;
    nlohmann::json remote;
    float held;
    const char* logged;  // "" for no warning
    friend void PrintTo(const SplashWaitCase& c, std::ostream* os) { *os << c.name; }
};

class SplashWaitTest : public ABManagerTest,
                       public ::testing::WithParamInterface<SplashWaitCase> {};

// A remote splash wait outside 0 to 10 s is held to the nearer end with one warning, so that
// the splash always ends.
TEST_P(SplashWaitTest, IsHeldToTenSecondsAtMost) {
    const SplashWaitCase& c = GetParam();
    remote.Set("splashWaitTime", c.remote);
    platform::test::LogCapture log;
    ABManager& config = LoadConfig();
    config.RefreshData();
    EXPECT_FLOAT_EQ(config.splashWaitTime, c.held);
    // An empty expected text picks the silent branch, which wants no log line at all, neither from
    // the load nor from the refresh.
    if (*c.logged == '\0') {
        EXPECT_TRUE(log.Lines().empty()) << log.All();
        return;
    }
    ASSERT_EQ(log.Lines().size(), 1u) << log.All();
    EXPECT_NE(log.Lines()[0].text.find("\"splashWaitTime\""), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find(c.logged), std::string::npos) << log.All();
}

// Both ends belong to the range: 10 and 0 are kept silently, while 1e9 becomes 10 and -5 becomes
// 0, each with a warning.
INSTANTIATE_TEST_SUITE_P(Values, SplashWaitTest,
                         ::testing::Values(SplashWaitCase{"Huge", 1e9, 10, "held to 10"},
                                           SplashWaitCase{"Negative", -5, 0, "held to 0"},
                                           SplashWaitCase{"TopOfTheRange", 10, 10, ""},
                                           SplashWaitCase{"None", 0, 0, ""},
                                           SplashWaitCase{"Within", 7.5, 7.5f, ""}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// 70000.0 is a floating-point JSON number with a whole value, so it is accepted and written as
// "70000", without a decimal part. A cost step of 0 is the lowest one allowed; -1 is refused in
// the cases above.
TEST_F(ABManagerTest, AWholeNumberStandsForAPriceTextAndAZeroStepIsKept) {
    remote.Set("expandAreaPrice", 3000);
    remote.Set("nextLevelCost", 70000.0);
    remote.Set("incomeCostDifference", 0);
    platform::test::LogCapture log;
    const ABManager& config = LoadConfig();
    EXPECT_EQ(config.expandAreaPrice, "3000");
    EXPECT_EQ(config.nextLevelCost, "70000");
    EXPECT_EQ(config.incomeCostDifference, 0);
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

// The same mistakes that only cause a warning in a remote value stop the load when they stand in
// the template, since the template is itself the source of the defaults. The list keys end in
// "Str" here, unlike the remote keys for the same lists.
TEST_F(ABManagerTest, ABuiltInPriceListOrCostStepOfTheWrongKindFailsTheLoad) {
    const std::vector<std::pair<const char*, nlohmann::json>> cases = {
        {"expandAreaPrice", "2,500"}, {"nextLevelCost", "-1"},         {"areaPricesStr", "1,,2"},
        {"areaPricesStr", "600,-1"},  {"areaLvlRequirementsStr", "x"}, {"incomeCostDifference", -1},
    };
    for (const auto& [key, value] : cases) {
        // Each round starts from a fresh fixture, so exactly one value is bad and the error can
        // only be about that key.
        nlohmann::json values = Fixture("ab_manager");
        values[key] = value;
        platform::test::LogCapture log;
        EXPECT_NE(LoadScene({Object("ABManager", values)}).find(key), std::string::npos)
            << key << " " << value;
    }
}

// The second scene's manager carries a different price, so the last check would notice if its
// values had reached the surviving one. A frame is stepped before the managers are counted, so the
// second one has had the chance to go.
TEST_F(ABManagerTest, ASecondHolderDestroysItselfAndTheFirstSurvivesLoads) {
    ABManager& first = LoadConfig();
    nlohmann::json other = Fixture("ab_manager");
    other["nextLevelCost"] = "1";
    ASSERT_EQ(LoadScene({Object("ABManager", other)}), "");
    Step();
    EXPECT_EQ(ABManager::instance.Get(), &first);
    EXPECT_EQ(world.FindObjectsOfType<ABManager>().size(), 1u);
    EXPECT_EQ(first.nextLevelCost, "60000");
}

// The key lacks the "s" of "areaPricesStr". An unknown key has to be reported by name; if it were
// ignored, the list would quietly keep its other value.
TEST_F(ABManagerTest, AMisspeltTemplateKeyFailsTheLoad) {
    nlohmann::json values = Fixture("ab_manager");
    values["areaPriceStr"] = "1,2";
    platform::test::LogCapture log;
    EXPECT_NE(LoadScene({Object("ABManager", values)}).find("areaPriceStr"), std::string::npos);
}

// A text and the numbers expected from it. Where none are expected, only the isWhole flag is
// checked and the entries are left open.
struct ListCase {
    const char* text;
    std::optional<std::vector<int64_t>> prices;  // none: some piece is no whole number
};

class PriceListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PriceListTest, WithoutDefaultsEveryPieceMustBeANumber) {
    // With no defaults and the least 64-bit number as the lower bound, a piece can fail only by
    // its form or by not fitting 64 bits.
    const Spindrel::WholeNumberList<int64_t> list =
        Spindrel::ReadWholeNumberList<int64_t>(GetParam().text, {}, INT64_MIN);
    EXPECT_EQ(list.isWhole, GetParam().prices.has_value()) << GetParam().text;
    if (GetParam().prices) {
        EXPECT_EQ(list.entries, *GetParam().prices) << GetParam().text;
    }
}

// One sign directly before the digits is allowed, so "+4" passes but "- 3", "+-1" and "++1" do
// not. Blanks may surround a number but not split it. A comma at either end leaves an empty piece,
// which is bad, and so is an empty text. The 64-bit limits themselves are read; one above the
// upper limit is not.
INSTANTIATE_TEST_SUITE_P(
    Texts, PriceListTest,
    ::testing::Values(
        ListCase{"0,500,2000", std::vector<int64_t>{0, 500, 2000}},
        ListCase{"7", std::vector<int64_t>{7}}, ListCase{" -3 ,+4\t", std::vector<int64_t>{-3, 4}},
        ListCase{"9223372036854775807", std::vector<int64_t>{INT64_MAX}},
        ListCase{"-9223372036854775808", std::vector<int64_t>{INT64_MIN}},
        ListCase{"9223372036854775808", std::nullopt}, ListCase{"1,,2", std::nullopt},
        ListCase{"1,2,", std::nullopt}, ListCase{",1", std::nullopt}, ListCase{"", std::nullopt},
        ListCase{" ", std::nullopt}, ListCase{"1.5", std::nullopt}, ListCase{"12a", std::nullopt},
        ListCase{"1 2", std::nullopt}, ListCase{"- 3", std::nullopt}, ListCase{"+-1", std::nullopt},
        ListCase{"++1", std::nullopt}, ListCase{"0x10", std::nullopt}));

// The 7 is a good number but is dropped along with the x: keeping it would move it from the fourth
// place to the third.
TEST(WholeNumberListTest, WithoutADefaultABadPieceEndsTheEntriesBeforeIt) {
    const auto list = Spindrel::ReadWholeNumberList<int64_t>("4,5,x,7", {}, 0);
    EXPECT_FALSE(list.isWhole);
    EXPECT_EQ(list.entries, (std::vector<int64_t>{4, 5}));
}

TEST(WholeNumberListTest, PiecesBelowTheLeastValueOrBeyond32BitsCountAsBad) {
    EXPECT_EQ(Spindrel::ReadWholeNumberList<int32_t>("1,2147483647", {}, INT32_MIN).entries,
              (std::vector<int32_t>{1, INT32_MAX}));
    EXPECT_FALSE(Spindrel::ReadWholeNumberList<int32_t>("1,2147483648", {}, INT32_MIN).isWhole);
    // With a least value of 0, 3 is kept, -1 gives way to the second default, 8, and the missing
    // third piece takes 9.
    const auto list = Spindrel::ReadWholeNumberList<int32_t>("3,-1", {7, 8, 9}, 0);
    EXPECT_FALSE(list.isWhole);
    EXPECT_EQ(list.entries, (std::vector<int32_t>{3, 8, 9}));
}

}  // namespace
}  // namespace ConfigTests
