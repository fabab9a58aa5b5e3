/*
 * Checks that InstallServices puts the given store behind the static PlayerPrefs calls, and that
 * the recording haptics keep the played kinds in order. The installed services are shared state,
 * so the fixture clears them after each of its tests.
 */
#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "platform/memory_prefs_store.h"
#include "platform/recording_services.h"
#include "platform/services.h"

namespace platform {
namespace {

class ServicesTest : public ::testing::Test {
protected:
    // The store and haptics of a test are locals of its body and are gone by now; clearing the
    // services keeps a later test from reaching them through stale pointers.
    void TearDown() override { InstallServices({}); }
};

TEST_F(ServicesTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDropped) {
    InstallServices({});
    EXPECT_EQ(engine::PlayerPrefs::Store(), nullptr);
    engine::PlayerPrefs::SetInt("money", 5);
    engine::PlayerPrefs::SetString("playerName", "Ada");
    // The default 1 differs from the 5 written above, so a write that had been kept would show.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("money", 1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("f", 2.5f), 2.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("playerName", "YOU"), "YOU");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("money"));
}

TEST_F(ServicesTest, InstallingServicesInstallsTheirStoreBehindPlayerPrefs) {
    MemoryPrefsStore store;
    RecordingHaptics haptics;
    InstallServices({.prefs = &store, .haptics = &haptics});
    EXPECT_EQ(engine::PlayerPrefs::Store(), &store);
    EXPECT_EQ(CurrentServices().haptics, &haptics);
    engine::PlayerPrefs::SetInt("money", 5);
    engine::PlayerPrefs::SetFloat("speed", 1.5f);
    engine::PlayerPrefs::SetString("playerName", "Ada");
    EXPECT_EQ(store.GetInt("money", 0), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("money"), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("speed"), 1.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("playerName"), "Ada");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("money"));
}

TEST(RecordingServicesTest, KeepWhatWasAsked) {
    RecordingHaptics haptics;
    haptics.Play(1);
    haptics.Play(2);
    EXPECT_EQ(haptics.Kinds(), (std::vector<int>{1, 2}));
    haptics.Clear();
    EXPECT_TRUE(haptics.Kinds().empty());
}

}  // namespace
}  // namespace platform
