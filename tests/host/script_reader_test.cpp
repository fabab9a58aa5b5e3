/*
 * Checks host::ReadScript, which turns lines of the form "at TIME VERB ARGUMENTS" into timed
 * commands, and host::CommandText, which writes a command back as text. The first tests read valid
 * scripts through Read and look at the resulting commands. A parameterized suite then feeds in
 * faulty scripts and compares the start of each message. The order of lines matters too: times may
 * not fall, and whether the app is running, paused or quit decides which verbs may follow.
 */
#include <gtest/gtest.h>

#include "host/script.h"

namespace {

// Reads a script that is expected to be valid. On failure it records the message and returns an
// empty script, so callers check the number of commands before indexing them.
host::Script Read(std::string_view text) {
    std::string error;
    std::optional<host::Script> script = host::ReadScript(text, error);
    EXPECT_TRUE(script) << error;
    return script.value_or(host::Script{});
}

TEST(ScriptReader, KeepsLineNumbersPastCommentsAndBlankLines) {
    host::Script script = Read("# header\n\n   \nat 1 tap px:10,20   # buy\r\n\tat 2.5 release\n");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(script.commands[0].at, 1);
    EXPECT_EQ(script.commands[1].line, 5);
    EXPECT_EQ(script.commands[1].verb, host::Verb::Release);
    // The script ends at the time of its last command.
    EXPECT_EQ(script.EndTime(), 2.5);
}

TEST(ScriptReader, EmptyTextIsAnEmptyScript) {
    EXPECT_TRUE(Read("").commands.empty());
    EXPECT_TRUE(Read("# nothing\n").commands.empty());
}

TEST(ScriptReader, ReadsTheTargetsOfPointerVerbs) {
    // The quotes in the fourth command keep the blank in "Canvas/Buy Button" from splitting the
    // path into two arguments.
    host::Script script = Read(
        "at 0 tap ui:gearButtonSc\n"
        "at 0 press slot:3\n"
        "at 0 move place:0\n"
        "at 1 drag obj:\"Canvas/Buy Button\" px:540,960 1.5\n"
        "at 2 drag place:1 slot:0\n");
    const auto& c = script.commands;
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].from.kind, host::Target::Kind::Ui);
    EXPECT_EQ(c[0].from.name, "gearButtonSc");
    EXPECT_EQ(c[1].from.kind, host::Target::Kind::Slot);
    EXPECT_EQ(c[1].from.index, 3);
    EXPECT_EQ(c[2].from.kind, host::Target::Kind::Place);
    EXPECT_EQ(c[3].from.kind, host::Target::Kind::Obj);
    EXPECT_EQ(c[3].from.name, "Canvas/Buy Button");
    EXPECT_EQ(c[3].to.kind, host::Target::Kind::Px);
    EXPECT_FLOAT_EQ(c[3].to.pixel.x, 540);
    EXPECT_FLOAT_EQ(c[3].to.pixel.y, 960);
    EXPECT_DOUBLE_EQ(c[3].seconds, 1.5);
    EXPECT_DOUBLE_EQ(c[4].seconds, 0.3);  // the default drag time
}

TEST(ScriptReader, ReadsAppClockAdvertAndRemoteCommands) {
    // The clock may be moved both while the app is paused and after it was quit. Its argument is a
    // signed duration: +2h10m is 7,800 s, stored as 7'800'000'000 microseconds.
    host::Script script = Read(
        "at 1 pause\n"
        "at 1 clock +2h10m\n"
        "at 3 resume\n"
        "at 4 ads skipped\n"
        "at 5 quit\n"
        "at 5 clock -1h\n"
        "at 6 restart\n");
    const auto& c = script.commands;
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[1].clockMicros, 7'800'000'000);
    EXPECT_EQ(c[3].ads, "skipped");
    EXPECT_EQ(c[5].clockMicros, -3'600'000'000);
    EXPECT_EQ(c[6].verb, host::Verb::Restart);
}

TEST(ScriptReader, RemoteValuesTakeTheirTypeFromHowTheyAreWritten) {
    struct Case {
        const char* value;
        nlohmann::json expected;
    };
    // Quotes force a string, so "5000" in quotes stays text where a bare 12 becomes a number. A
    // bare word that is neither a boolean nor a number, such as piggy, is a string too.
    const Case cases[] = {
        {"true", true}, {"false", false},     {"12", 12},         {"-3", -3},
        {"0.25", 0.25}, {"\"5000\"", "5000"}, {"piggy", "piggy"}, {"\"two words\"", "two words"},
    };
    for (const Case& c : cases) {
        host::Script script = Read(std::string("at 0 remote key ") + c.value);
        ASSERT_EQ(script.commands.size(), 1u) << c.value;
        EXPECT_EQ(script.commands[0].value, c.expected) << c.value;
        // Comparing values is not enough, because nlohmann::json treats 12 and 12.0 as equal. The
        // type must match as well, and for 12 that is the signed integer type a C++ int gives.
        EXPECT_EQ(script.commands[0].value.type(), c.expected.type()) << c.value;
    }
}

TEST(ScriptReader, EqualTimesAreInOrder) {
    // A time equal to the one before is accepted; the rejected scripts below include one whose
    // time falls from 3 to 2.
    EXPECT_EQ(Read("at 2 tap px:1,1\nat 2 tap px:2,2\n").commands.size(), 2u);
}

TEST(ScriptReader, CommandTextWritesTheCommandBack) {
    host::Script script = Read("at 0 drag slot:0 px:10.5,20 0.5\nat 0 remote isNewControl true\n");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(host::CommandText(script.commands[0]), "drag slot:0 px:10.5,20 0.5");
    EXPECT_EQ(host::CommandText(script.commands[1]), "remote isNewControl true");
}

// Typed text is UTF-8 as written; quotes keep its blanks and a '#'.
TEST(ScriptReader, TypeTakesItsTextAsWritten) {
    host::Script script = Read("at 1 type \"齿轮 王 #1\"\nat 2 type Max # a comment\n");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].verb, host::Verb::Type);
    EXPECT_EQ(script.commands[0].text, "齿轮 王 #1");
    EXPECT_EQ(script.commands[1].text, "Max");
    // The quotes are not part of the stored text, so CommandText has to put them back around text
    // with blanks or a '#'.
    EXPECT_EQ(host::CommandText(script.commands[0]), "type \"齿轮 王 #1\"");
}

struct BadScript {
    const char* text;
    const char* message;  // the whole message begins with it
};

class ScriptReaderRejects : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptReaderRejects, NamingTheLineAndTheFault) {
    std::string error;
    EXPECT_FALSE(host::ReadScript(GetParam().text, error));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the rest of the message is left free.
    EXPECT_EQ(error.rfind(GetParam().message, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ScriptReaderRejects,
    ::testing::Values(
        BadScript{"tap px:1,1", "line 1: starts with 'tap'"},
        BadScript{"# c\nat", "line 2: needs a time and a verb"},
        BadScript{"at 1e9 quit", "line 1: time '1e9' is not a number of seconds"},
        BadScript{"at nan quit", "line 1: time 'nan' is not a number"},
        BadScript{"at 3 tap px:1,1\nat 2 tap px:1,1", "line 2: time 2 comes before 3 of line 1"},
        BadScript{"at 0 Tap px:1,1", "line 1: unknown verb 'Tap' (verbs: tap, press,"},
        BadScript{"at 0 release now", "line 1: 'release' takes no arguments, not 1"},
        BadScript{"at 0 drag slot:1", "line 1: 'drag' takes 2 to 3 arguments FROM TO [SECONDS]"},
        BadScript{"at 0 remote key", "line 1: 'remote' takes 2 arguments KEY VALUE, not 1"},
        BadScript{"at 0 tap ui:", "line 1: target 'ui:' needs a name"},
        BadScript{"at 0 tap obj:", "line 1: target 'obj:' needs a name"},
        BadScript{"at 0 tap slot:-1", "line 1: target 'slot:-1' needs a slot number"},
        BadScript{"at 0 tap place:1.5", "line 1: target 'place:1.5' needs a slot number"},
        BadScript{"at 0 tap px:1,-1", "line 1: target 'px:1,-1' lies outside"},
        BadScript{"at 0 tap px:1,2,3", "line 1: target 'px:1,2,3' needs two numbers"},
        BadScript{"at 0 drag slot:0 slot:1 61", "line 1: drag time '61'"},
        BadScript{"at 0 drag slot:0 nowhere", "line 1: target 'nowhere' is none of"},
        BadScript{"at 0 clock +2x", "line 1: duration '+2x' has unknown unit 'x'"},
        BadScript{"at 0 ads always", "line 1: advert result 'always' is none of"},
        BadScript{"at 0 remote \"\" 1", "line 1: remote key is empty"},
        BadScript{"at 0 tap obj:\"A B", "line 1: a quote \" is not closed"},
        BadScript{"at 0 resume", "line 1: 'resume' cannot come while the app is running"},
        BadScript{"at 0 pause\nat 1 pause", "line 2: 'pause' cannot come while the app is paused"},
        BadScript{"at 0 pause\nat 1 move slot:0", "line 2: 'move' cannot come while the app is"},
        BadScript{"at 0 quit\nat 1 quit", "line 2: 'quit' cannot come after the app was quit"},
        BadScript{"at 0 type \"\xE9t\xE9\"", "line 1: text to type is not valid UTF-8"},
        BadScript{"at 0 type", "line 1: 'type' takes 1 argument TEXT, not 0"},
        BadScript{"at 0 pause\nat 1 type a", "line 2: 'type' cannot come while the app is paused"},
        BadScript{"at 0 quit\nat 1 resume",
                  "line 2: 'resume' cannot come after the app was quit"}));

TEST(ScriptReader, RestartOpensTheAppFromAnyState) {
    // Read returns an empty script on an error, so the expected count also proves that the tap
    // after the restart was accepted.
    EXPECT_EQ(Read("at 0 quit\nat 1 restart\nat 2 tap px:1,1\n").commands.size(), 3u);
    EXPECT_EQ(Read("at 0 pause\nat 1 restart\nat 2 tap px:1,1\n").commands.size(), 3u);
    // A paused app may be quit, and clock and ads are still allowed after that, unlike resume or a
    // second quit.
    EXPECT_EQ(Read("at 0 pause\nat 1 quit\nat 2 clock +1h\nat 2 ads failed\n").commands.size(), 4u);
}

}  // namespace
