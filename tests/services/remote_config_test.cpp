/*
 * Checks that the typed getters give the value held by the installed source, and the caller's
 * default when the key is missing or there is no source.
 */
#include <gtest/gtest.h>

#include "services/remote_config.h"
#include "services_fixture.h"

namespace {

using Spindrel::RemoteConfig;

class RemoteConfigTest : public ServiceTests::ServicesTest {};

TEST_F(RemoteConfigTest, HeldValuesWinAndMissingKeysGiveTheDefault) {
    // Each value differs from the default asked with below, so a getter that passed over the
    // source would be noticed.
    remote.Set("splashWaitTime", 2.5);
    remote.Set("gameType", 2);
    remote.Set("isNewEconomy", true);
    remote.Set("hapticType", "medium");
    Install();
    const RemoteConfig& config = RemoteConfig::GetInstance();
    EXPECT_FLOAT_EQ(config.GetFloat("splashWaitTime", 1), 2.5f);
    EXPECT_EQ(config.GetInt("gameType", 1), 2);
    EXPECT_TRUE(config.GetBool("isNewEconomy", false));
    EXPECT_EQ(config.Get("hapticType", "soft"), "medium");
    EXPECT_EQ(config.GetInt("missing", 17), 17);
}

TEST_F(RemoteConfigTest, WithoutASourceEveryGetterGivesItsDefault) {
    // Install is not called here, so the getters have no source to ask.
    const RemoteConfig& config = RemoteConfig::GetInstance();
    EXPECT_EQ(config.Get("hapticType", "soft"), "soft");
    EXPECT_EQ(config.GetInt("gameType", 1), 1);
    EXPECT_FALSE(config.GetBool("isNewEconomy", false));
    EXPECT_FLOAT_EQ(config.GetFloat("splashWaitTime", 1.5f), 1.5f);
}

}  // namespace
