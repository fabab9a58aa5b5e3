/*
 * Checks how sim::ParseOptions turns a list of command-line words into a sim::Options value or an
 * error text. The tests reach it through Parse, which returns the optional result and can pass on
 * the message. Accepted input is checked field by field, first with no words at all and then with
 * a long list. Refused input runs as a table in which each row pairs the words with the start of
 * the expected message. A last test searches the usage text for option names.
 */
#include <gtest/gtest.h>

#include "sim/options.h"

namespace {

// ParseOptions needs a string to write its message into, so a local one takes it and is copied out
// only when the caller asks. With a non-null error the caller's string is overwritten on success
// too. The words in args start after the program name.
std::optional<sim::Options> Parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string why;
    std::optional<sim::Options> options = sim::ParseOptions(args, why);
    if (error) *error = why;
    return options;
}

// An empty list is accepted, so no option is required at this level. The run length stays an empty
// optional instead of 0, which lets a caller tell "not given" from a number.
TEST(Options, DefaultsMatchTheDocumentedOnes) {
    std::optional<sim::Options> o = Parse({});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->seed, 1u);
    EXPECT_EQ(o->fps, 60);
    EXPECT_FALSE(o->seconds);
    EXPECT_EQ(o->ads.result, "finished");
    EXPECT_DOUBLE_EQ(o->ads.loadSeconds, 1);
    EXPECT_EQ(o->clock, "2025-01-01T12:00:00");
    EXPECT_EQ(o->tz, "UTC");
    EXPECT_TRUE(o->saveFile.empty());
    EXPECT_FALSE(o->isBot || o->isFast || o->isQuiet || o->isDemo);
}

TEST(Options, ReadsEveryOption) {
    // Where the defaults are pinned above, the values here differ from them (seed 42 against 1,
    // fps 30 against 60, advert load 2.5 against 1), so an option that was read but not stored
    // would show. --bot, --quiet and --fast take no value: the word after --bot is read as the
    // next option. --demo is left out because it is refused together with --script.
    std::optional<sim::Options> o = Parse({"--variant",
                                           "piggy",
                                           "--remote",
                                           "r.json",
                                           "--save",
                                           "s.sqlite3",
                                           "--seed",
                                           "42",
                                           "--prefs",
                                           "p.json",
                                           "--locale",
                                           "en",
                                           "--fps",
                                           "30",
                                           "--seconds",
                                           "12.5",
                                           "--script",
                                           "a.sim",
                                           "--bot",
                                           "--ads",
                                           "unavailable",
                                           "--ad-load",
                                           "2.5",
                                           "--clock",
                                           "2025-06-01T08:00:00",
                                           "--tz",
                                           "Europe/Berlin",
                                           "--events",
                                           "e.jsonl",
                                           "--report",
                                           "r.json",
                                           "--csv",
                                           "c.csv",
                                           "--plot",
                                           "p.svg",
                                           "--quiet",
                                           "--fast"});
    // The lines below dereference the optional, so the test has to stop here when parsing failed.
    ASSERT_TRUE(o);
    EXPECT_EQ(o->variant, "piggy");
    EXPECT_EQ(o->remoteFile, "r.json");
    EXPECT_EQ(o->saveFile, "s.sqlite3");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->prefsFile, "p.json");
    EXPECT_EQ(o->language, "en");
    EXPECT_EQ(o->fps, 30);
    // With value_or a missing run length fails as 0 against 12.5 instead of reading an empty
    // optional.
    EXPECT_DOUBLE_EQ(o->seconds.value_or(0), 12.5);
    EXPECT_EQ(o->scriptFile, "a.sim");
    EXPECT_TRUE(o->isBot);
    EXPECT_TRUE(o->isFast);
    EXPECT_EQ(o->ads.result, "unavailable");
    EXPECT_DOUBLE_EQ(o->ads.loadSeconds, 2.5);
    EXPECT_EQ(o->clock, "2025-06-01T08:00:00");
    EXPECT_EQ(o->tz, "Europe/Berlin");
    EXPECT_EQ(o->eventsFile, "e.jsonl");
    EXPECT_EQ(o->reportFile, "r.json");
    EXPECT_EQ(o->csvFile, "c.csv");
    EXPECT_EQ(o->plotFile, "p.svg");
    EXPECT_TRUE(o->isQuiet);
}

// One refused command line. The message is only the beginning of the expected error, so the
// wording after it can change without touching the table.
struct BadArguments {
    std::vector<std::string> args;
    const char* message;
};

// Empty on purpose: it only ties the parameter type to the suite, so that GetParam returns a
// BadArguments.
class OptionsReject : public ::testing::TestWithParam<BadArguments> {};

TEST_P(OptionsReject, WithAMessage) {
    std::string error;
    EXPECT_FALSE(Parse(GetParam().args, &error));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: it gives 0 when the error begins with the message and npos otherwise, even if the
    // message occurs further in.
    EXPECT_EQ(error.rfind(GetParam().message, 0), 0u) << error;
}

// Each row becomes a test of its own. The rows fix some rules that are easy to lose: an empty
// value counts as a missing one, names are case-sensitive ('piggy' is accepted above, 'Piggy' is
// not), and a number must use up its whole word, so '60fps' fails. Being a number is not enough
// either: 1001 is out of range for --fps, and --seconds refuses both 0 and inf.
INSTANTIATE_TEST_SUITE_P(
    Faults, OptionsReject,
    ::testing::Values(BadArguments{{"--faster"}, "unknown option '--faster'"},
                      BadArguments{{"-v"}, "unknown option '-v'"},
                      BadArguments{{"game.sim"}, "unexpected argument 'game.sim'"},
                      BadArguments{{"--script"}, "--script needs a value"},
                      BadArguments{{"--script", ""}, "--script needs a value"},
                      BadArguments{{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
                      BadArguments{{"--variant", "Piggy"}, "--variant 'Piggy' is neither"},
                      BadArguments{{"--seed", "1.5"}, "--seed '1.5' is not a whole number"},
                      BadArguments{{"--fps", "1001"}, "--fps '1001' is not a whole number"},
                      BadArguments{{"--fps", "60fps"}, "--fps '60fps' is not"},
                      BadArguments{{"--seconds", "0"}, "--seconds '0' is not a number"},
                      BadArguments{{"--seconds", "inf"}, "--seconds 'inf' is not a number"},
                      BadArguments{{"--ads", "Finished"}, "--ads 'Finished' is none of"},
                      BadArguments{{"--ad-load", "x"}, "--ad-load 'x' is not a number"},
                      BadArguments{{"--locale", "../en"}, "--locale '../en' is not a language"},
                      BadArguments{{"--demo", "--script", "a.sim"}, "--demo plays its own"}));

TEST(Options, HelpTextNamesEveryOption) {
    std::string usage = sim::UsageText();
    for (const char* name :
         {"--variant", "--remote", "--save",    "--seed",  "--prefs",   "--fps",
          "--seconds", "--script", "--bot",     "--ads",   "--ad-load", "--clock",
          "--tz",      "--events", "--report",  "--csv",   "--plot",    "--quiet",
          "--demo",    "--help",   "--version", "--locale"}) {
        // A plain substring search, so a name counts wherever it stands in the text. EXPECT lets
        // the loop go on, and one run lists each name that is missing.
        EXPECT_NE(usage.find(name), std::string::npos) << name;
    }
}

}  // namespace
