/*
 * Checks where deployment values come from: a JSON file in the asset folder, overridden by
 * environment variables whose names are derived from the keys. The fixture clears the two known
 * variables, and single tests then set their own. Bad input must be logged without its content, so
 * the broken samples carry the word "secret" and the tests search the log for it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/deployment.h"
#include "test_support.h"

namespace platform {
namespace {

// Clearing the variables keeps values set on the developer's machine from hiding those in the
// file. A test's own ScopedEnv is a local, so it is undone before these members are.
class DeploymentTest : public ::testing::Test {
protected:
    // The shipped values unless a test sets its own.
    test::ScopedEnv noKey{"SPINDREL_AD_APP_KEY", std::nullopt};
    test::ScopedEnv noTokens{"SPINDREL_ATTRIBUTION_TOKENS", std::nullopt};
};

TEST_F(DeploymentTest, TheShippedFileHoldsTheKeyAndTheFiveTokens) {
    Deployment deployment = Deployment::Load(SPINDREL_ASSET_DIR);
    EXPECT_EQ(deployment.Get("adAppKey"), "sim-app-key-0001");
    std::optional<Deployment::TextMap> tokens = deployment.GetObject("attributionTokens");
    ASSERT_TRUE(tokens);
    EXPECT_EQ(*tokens, (Deployment::TextMap{{"10", "k3v9qa"},
                                            {"20", "p7m2xd"},
                                            {"30", "b5t8wn"},
                                            {"40", "h2c6ry"},
                                            {"50", "z4f1ue"}}));
    EXPECT_FALSE(deployment.Get("attributionTokens"));  // not a text
    EXPECT_FALSE(deployment.GetObject("adAppKey"));     // not an object
    EXPECT_FALSE(deployment.Get("missing"));
}

TEST_F(DeploymentTest, TheEnvironmentOverridesEveryValue) {
    test::ScopedEnv key("SPINDREL_AD_APP_KEY", "live-key");
    // An override replaces the whole object: the result holds "10" alone, not merged with the
    // other four tokens in the file.
    test::ScopedEnv tokens("SPINDREL_ATTRIBUTION_TOKENS", R"({"10":"aaaaaa"})");
    // The file has no such key, so the value can come from the environment alone.
    test::ScopedEnv extra("SPINDREL_NOT_IN_FILE", "x");
    Deployment deployment = Deployment::Load(SPINDREL_ASSET_DIR);
    EXPECT_EQ(deployment.Get("adAppKey"), "live-key");
    EXPECT_EQ(deployment.GetObject("attributionTokens"), (Deployment::TextMap{{"10", "aaaaaa"}}));
    EXPECT_EQ(deployment.Get("notInFile"), "x");
}

TEST_F(DeploymentTest, ABadObjectOverrideIsLoggedWithoutItsTextAndIgnored) {
    // Three ways to be wrong: cut-off JSON, an array instead of an object, and a number where a
    // text is needed.
    for (const char* text : {R"({"10": "secret1", )", R"(["secret2"])", R"({"10": 5})"}) {
        SCOPED_TRACE(text);
        test::ScopedEnv tokens("SPINDREL_ATTRIBUTION_TOKENS", text);
        test::LogCapture log;
        std::optional<Deployment::TextMap> found =
            Deployment::Load(SPINDREL_ASSET_DIR).GetObject("attributionTokens");
        ASSERT_TRUE(found);
        // The file's value must still be there after the override is rejected.
        EXPECT_EQ(found->at("10"), "k3v9qa");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.All().find("SPINDREL_ATTRIBUTION_TOKENS"), std::string::npos);
        EXPECT_EQ(log.All().find("secret"), std::string::npos) << log.All();
    }
}

TEST_F(DeploymentTest, AMissingOrMalformedFileIsLoggedWithoutItsContent) {
    test::TempDir dir;
    // The break comes right after the key's value, where a parser's own error message could easily
    // quote it.
    test::WriteFile(dir / "deployment.json", R"({"adAppKey": "secret-key" oops})");
    test::LogCapture log;
    EXPECT_FALSE(Deployment::Load(dir.Path()).Get("adAppKey"));
    EXPECT_FALSE(Deployment::Load(dir / "nowhere").Get("adAppKey"));
    // One line for the malformed file and one for the missing folder, in that order; the next
    // check relies on it.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find(dir.Path().string()), std::string::npos);
    EXPECT_EQ(log.All().find("secret"), std::string::npos) << log.All();
}

TEST(DeploymentEnvNameTest, KeysBecomeUpperSnakeCase) {
    // An underscore goes in where a capital follows a small letter or digit, so "level10Token"
    // splits before "Token" but not before "10". A run of capitals such as "URL" stays whole, and
    // dots and dashes become underscores.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"adAppKey", "SPINDREL_AD_APP_KEY"},
        {"attributionTokens", "SPINDREL_ATTRIBUTION_TOKENS"},
        {"level10Token", "SPINDREL_LEVEL10_TOKEN"},
        {"URL", "SPINDREL_URL"},
        {"some.key-name", "SPINDREL_SOME_KEY_NAME"},
    };
    for (const auto& [key, name] : cases) {
        EXPECT_EQ(Deployment::EnvName(key), name);
    }
}

}  // namespace
}  // namespace platform
