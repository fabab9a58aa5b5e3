#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json_remote_config.h"
#include "test_support.h"

namespace platform {
namespace {

const nlohmann::json kValues = nlohmann::json::parse(R"({
    "text": "M3", "emptyText": "",
    "int": 42, "negative": -7, "int32Min": -2147483648, "int32Max": 2147483647,
    "aboveInt32": 2147483648, "belowInt32": -2147483649, "unsignedHuge": 18446744073709551615,
    "wholeFloat": 5.0, "fraction": 2.5, "wholeFloatAboveInt32": 3000000000.0,
    "floatSmall": 0.125, "beyondFloat": 1e300,
    "true": true, "false": false, "null": null, "list": [1], "object": {"a": 1}
})");

struct IntCase {
    const char* key;
    int32_t expected;  // the default is -99
};

TEST(JsonRemoteConfigTest, GetIntAnswersOnlyForWholeNumbersInRange) {
    const std::vector<IntCase> cases = {
        {"int", 42},
        {"negative", -7},
        {"int32Min", INT32_MIN},
        {"int32Max", INT32_MAX},
        {"wholeFloat", 5},
        {"aboveInt32", -99},
        {"belowInt32", -99},
        {"unsignedHuge", -99},
        {"fraction", -99},
        {"wholeFloatAboveInt32", -99},
        {"text", -99},
        {"true", -99},
        {"null", -99},
        {"list", -99},
        {"missing", -99},
    };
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
    const std::vector<FloatCase> cases = {
        {"fraction", 2.5f},     {"int", 42.0f},
        {"floatSmall", 0.125f}, {"aboveInt32", 2147483648.0f},
        {"negative", -7.0f},    {"beyondFloat", -1.5f},
        {"text", -1.5f},        {"false", -1.5f},
        {"object", -1.5f},      {"missing", -1.5f},
    };
    JsonRemoteConfig config(kValues);
    for (const FloatCase& c : cases) {
        EXPECT_EQ(config.GetFloat(c.key, -1.5f), c.expected) << c.key;
    }
}

TEST(JsonRemoteConfigTest, GetStringAndGetBoolAnswerOnlyForTheirOwnType) {
    JsonRemoteConfig config(kValues);
    EXPECT_EQ(config.GetString("text", "d"), "M3");
    EXPECT_EQ(config.GetString("emptyText", "d"), "");
    for (const char* key : {"int", "true", "null", "list", "missing"}) {
        EXPECT_EQ(config.GetString(key, "d"), "d") << key;
    }
    EXPECT_TRUE(config.GetBool("true", false));
    EXPECT_FALSE(config.GetBool("false", true));
    for (const char* key : {"int", "text", "null", "missing"}) {
        EXPECT_TRUE(config.GetBool(key, true)) << key;
        EXPECT_FALSE(config.GetBool(key, false)) << key;
    }
}

TEST(JsonRemoteConfigTest, SetReplacesOneValueAndItsType) {
    JsonRemoteConfig config(kValues);
    config.Set("int", "now text");
    config.Set("added", true);
    EXPECT_EQ(config.GetInt("int", 0), 0);
    EXPECT_EQ(config.GetString("int", ""), "now text");
    EXPECT_TRUE(config.GetBool("added", false));
    EXPECT_EQ(config.GetInt("negative", 0), -7);
}

TEST(JsonRemoteConfigTest, ANonObjectIsLoggedAndHeldAsEmpty) {
    test::LogCapture log;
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
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find(path.string()), std::string::npos);
        EXPECT_NE(log.Lines()[0].text.find(c.logged), std::string::npos) << log.All();
    }
}

TEST(JsonRemoteConfigTest, FromFileReadsAnObject) {
    test::TempDir dir;
    test::WriteFile(dir / "remote.json", R"({"isPiggyScene": true, "rateUsTime": 4.5})");
    JsonRemoteConfig config = JsonRemoteConfig::FromFile(dir / "remote.json");
    EXPECT_TRUE(config.GetBool("isPiggyScene", false));
    EXPECT_EQ(config.GetFloat("rateUsTime", 0), 4.5f);
}

}  // namespace
}  // namespace platform
