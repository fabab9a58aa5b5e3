/*
 * Checks how JSON values are turned into the int, float, text or bool a caller asks for, and when
 * the caller's default is returned instead. One shared set of values feeds a table for each
 * getter, with defaults chosen so that a refusal can be told from an answer. Further tests cover
 * the warning for values that cannot be converted, replacing a value, and loading from a file that
 * may be missing or broken.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json_remote_config.h"
#include "test_support.h"

namespace platform {
namespace {

// Numbers sit on both sides of the int32 limits: 2147483647 fits and 2147483648 does not. The
// largest unsigned 64-bit value is here because it does not fit a signed 64-bit integer either.
const nlohmann::json kValues = nlohmann::json::parse(R"({
    "text": "M3", "emptyText": "", "intText": "1000", "fractionText": "2.5",
    "spacedText": " 7", "oneText": "1", "trueText": "true",
    "int": 42, "negative": -7, "one": 1, "zero": 0, "oneFloat": 1.0,
    "int32Min": -2147483648, "int32Max": 2147483647,
    "aboveInt32": 2147483648, "belowInt32": -2147483649, "unsignedHuge": 18446744073709551615,
    "wholeFloat": 5.0, "fraction": 2.5, "wholeFloatAboveInt32": 3000000000.0,
    "floatSmall": 0.125, "beyondFloat": 1e300,
    "true": true, "false": false, "null": null, "list": [1], "object": {"a": 1}
})");

struct IntCase {
    const char* key;
    int32_t expected;  // the default is -99
};

TEST(JsonRemoteConfigTest, GetIntAnswersForWholeNumbersInRangeAndTextsHoldingThem) {
    // What counts is the value, not how it is written: 5.0 and the text "1000" are accepted. Range
    // is checked, so 3000000000.0 gives the default instead of wrapping. A text must be a number
    // from its first character, which rules out " 7", and true is not taken as 1.
    const std::vector<IntCase> cases = {
        {"int", 42},
        {"negative", -7},
        {"int32Min", INT32_MIN},
        {"int32Max", INT32_MAX},
        {"wholeFloat", 5},
        {"intText", 1000},
        {"oneText", 1},
        {"aboveInt32", -99},
        {"belowInt32", -99},
        {"unsignedHuge", -99},
        {"fraction", -99},
        {"fractionText", -99},
        {"spacedText", -99},
        {"wholeFloatAboveInt32", -99},
        {"text", -99},
        {"true", -99},
        {"null", -99},
        {"list", -99},
        {"missing", -99},
    };
    test::LogCapture log;
    JsonRemoteConfig config(kValues);
    for (const IntCase& c : cases) {
        EXPECT_EQ(config.GetInt(c.key, -99), c.expected) << c.key;
    }
}

struct FloatCase {
    const char* key;
    float expected;  // the default is -1.5
};

TEST(JsonRemoteConfigTest, GetFloatAnswersForAnyNumberAFloatCanHold) {
    // Large integers are fine here, since 2147483648 is a power of two and exact as a float. 1e300
    // is far above the largest float, about 3.4e38, and gives the default instead of infinity.
    const std::vector<FloatCase> cases = {
        {"fraction", 2.5f},     {"int", 42.0f},
        {"floatSmall", 0.125f}, {"aboveInt32", 2147483648.0f},
        {"negative", -7.0f},    {"fractionText", 2.5f},
        {"intText", 1000.0f},   {"beyondFloat", -1.5f},
        {"text", -1.5f},        {"spacedText", -1.5f},
        {"false", -1.5f},       {"object", -1.5f},
        {"missing", -1.5f},
    };
    test::LogCapture log;
    JsonRemoteConfig config(kValues);
    for (const FloatCase& c : cases) {
        EXPECT_EQ(config.GetFloat(c.key, -1.5f), c.expected) << c.key;
    }
}

struct TextCase {
    const char* key;
    const char* expected;  // the default is "d"
};

TEST(JsonRemoteConfigTest, GetStringAnswersForTextsAndWholeNumbers) {
    // Whole numbers become plain digits, so 5.0 gives "5", and the int32 limit does not apply.
    // Fractions, and whole floats as large as 1e300, give the default. An empty text is a real
    // answer and does not fall back.
    const std::vector<TextCase> cases = {
        {"text", "M3"},
        {"emptyText", ""},
        {"int", "42"},
        {"negative", "-7"},
        {"unsignedHuge", "18446744073709551615"},
        {"wholeFloat", "5"},
        {"wholeFloatAboveInt32", "3000000000"},
        {"fraction", "d"},
        {"beyondFloat", "d"},
        {"true", "d"},
        {"null", "d"},
        {"list", "d"},
        {"object", "d"},
        {"missing", "d"},
    };
    test::LogCapture log;
    JsonRemoteConfig config(kValues);
    for (const TextCase& c : cases) {
        EXPECT_EQ(config.GetString(c.key, "d"), c.expected) << c.key;
    }
}

struct BoolCase {
    const char* key;
    int expected;  // 1 true, 0 false, -1 the default (asked as both)
};

TEST(JsonRemoteConfigTest, GetBoolAnswersForTruthValuesAndForOneAndZero) {
    // Numbers count as truth values when they equal 1 or 0, so 1.0 is true but 42 gives the
    // default. The texts "1" and "true" are accepted; an empty text is not taken as false.
    const std::vector<BoolCase> cases = {
        {"true", 1},       {"false", 0},    {"one", 1},   {"zero", 0},      {"oneFloat", 1},
        {"oneText", 1},    {"trueText", 1}, {"int", -1},  {"fraction", -1}, {"text", -1},
        {"emptyText", -1}, {"null", -1},    {"list", -1}, {"missing", -1},
    };
    test::LogCapture log;
    JsonRemoteConfig config(kValues);
    for (const BoolCase& c : cases) {
        if (c.expected < 0) {
            // Asking with both defaults proves that the default comes back; one question could not
            // tell it from a fixed answer.
            EXPECT_TRUE(config.GetBool(c.key, true)) << c.key;
            EXPECT_FALSE(config.GetBool(c.key, false)) << c.key;
        } else {
            // The default passed is the opposite of the expected answer: "one" is asked with false
            // and must give true, so falling back would fail.
            EXPECT_EQ(config.GetBool(c.key, c.expected == 0), c.expected == 1) << c.key;
        }
    }
}

TEST(JsonRemoteConfigTest, AValueThatCannotBeConvertedIsWarnedOnceUntilItIsSetAgain) {
    JsonRemoteConfig config(kValues);
    test::LogCapture log;
    // Repeated reads show that the warning comes once per value, not once per read. The
    // convertible "intText" and the absent "missing" add no lines.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(config.GetInt("text", 5), 5);
        EXPECT_EQ(config.GetInt("intText", 5), 1000);
        EXPECT_EQ(config.GetInt("missing", 5), 5);
    }
    ASSERT_EQ(log.Lines().size(), 1u) << log.All();
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    // The warning names both the key and the stored value, each in JSON quotes.
    EXPECT_NE(log.Lines()[0].text.find("\"text\""), std::string::npos) << log.All();
    EXPECT_NE(log.Lines()[0].text.find("\"M3\""), std::string::npos) << log.All();

    // The new value is an array, which is no int either. Setting it lifts the earlier silence, so
    // the next read warns again and shows [2].
    config.Set("text", nlohmann::json::array({2}));
    EXPECT_EQ(config.GetInt("text", 5), 5);
    ASSERT_EQ(log.Lines().size(), 2u) << log.All();
    EXPECT_NE(log.Lines()[1].text.find("[2]"), std::string::npos) << log.All();
}

TEST(JsonRemoteConfigTest, SetReplacesOneValueAndItsType) {
    test::LogCapture log;
    JsonRemoteConfig config(kValues);
    config.Set("int", "now text");
    config.Set("added", true);
    // The old 42 must be gone: the new text holds no number, so the int read gives its default.
    EXPECT_EQ(config.GetInt("int", 0), 0);
    EXPECT_EQ(config.GetString("int", ""), "now text");
    EXPECT_TRUE(config.GetBool("added", false));
    EXPECT_EQ(config.GetInt("negative", 0), -7);
}

TEST(JsonRemoteConfigTest, ANonObjectIsLoggedAndHeldAsEmpty) {
    test::LogCapture log;
    // Settings are looked up by key, so an array at the top cannot be used; it is logged once and
    // replaced by an empty object.
    JsonRemoteConfig config(nlohmann::json::array({1, 2}));
    EXPECT_TRUE(config.Values().empty());
    EXPECT_EQ(log.Lines().size(), 1u);
}

struct FileCase {
    const char* name;
    const char* content;  // null: no file
    const char* logged;   // null: nothing logged
};

TEST(JsonRemoteConfigTest, FromFileGivesEmptyValuesForAMissingOrBadFile) {
    // A missing file is a normal state and stays silent. An empty file exists but is not valid
    // JSON, so it is logged like a malformed one.
    const std::vector<FileCase> cases = {
        {"missing", nullptr, nullptr},
        {"malformed", "{\"splashWaitTime\": 3,", "not valid JSON"},
        {"not an object", "[1, 2, 3]", "not an object"},
        {"empty", "", "not valid JSON"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        std::filesystem::path path = dir / "remote.json";
        if (c.content) test::WriteFile(path, c.content);
        test::LogCapture log;
        JsonRemoteConfig config = JsonRemoteConfig::FromFile(path);
        EXPECT_TRUE(config.Values().empty());
        if (!c.logged) {
            EXPECT_TRUE(log.Lines().empty());
            // With nothing logged there is no first line for the checks below to read.
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        // The message must give the path as well as the reason, so that the bad file can be found.
        EXPECT_NE(log.Lines()[0].text.find(path.string()), std::string::npos);
        EXPECT_NE(log.Lines()[0].text.find(c.logged), std::string::npos) << log.All();
    }
}

TEST(JsonRemoteConfigTest, FromFileReadsAnObject) {
    test::TempDir dir;
    test::WriteFile(dir / "remote.json", R"({"isPiggyScene": true, "rateUsTime": 4.5})");
    JsonRemoteConfig config = JsonRemoteConfig::FromFile(dir / "remote.json");
    // The defaults, false and 0, differ from the stored values, so the answers must come from the
    // file.
    EXPECT_TRUE(config.GetBool("isPiggyScene", false));
    EXPECT_EQ(config.GetFloat("rateUsTime", 0), 4.5f);
}

}  // namespace
}  // namespace platform
