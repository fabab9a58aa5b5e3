/*
 * Checks that host::WritePrefs copies a JSON object into a preferences store, choosing int, float
 * or string by how each value is written. One value the store cannot hold must fail the whole call
 * and leave the store untouched.
 */
#include <gtest/gtest.h>

#include "host/prefs_seed.h"
#include "platform/memory_prefs_store.h"

namespace {

TEST(PrefsSeed, WritesEachKindAsTheJsonHasIt) {
    platform::MemoryPrefsStore store;
    std::string error;
    auto values = nlohmann::json::parse(
        R"({"money": "500", "tessalyLevel": 3, "speed": 1.5, "whole": 2.0, "low": -2147483648})");
    ASSERT_TRUE(host::WritePrefs(values, store, error)) << error;
    EXPECT_EQ(store.GetString("money", ""), "500");
    EXPECT_EQ(store.GetInt("tessalyLevel", 0), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("speed", 0), 1.5f);
    EXPECT_FLOAT_EQ(store.GetFloat("whole", 0), 2.0f);  // written with a point: a float key
    // Reading a float key as an int gives the caller's default.
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    EXPECT_EQ(store.GetInt("low", 0), -2147483648);
}

TEST(PrefsSeed, RejectsValuesTheStoreCannotHoldAndWritesNothing) {
    // The good key "a" comes first, so finding it absent shows that nothing was written before the
    // fault in "b" was noticed. 2147483648 is one more than a 32-bit int holds, and 1e300 is
    // beyond a float.
    for (const char* bad : {R"({"a": 1, "b": true})", R"({"a": 1, "b": null})",
                            R"({"a": 1, "b": [1]})", R"({"a": 1, "b": {"c": 1}})",
                            R"({"a": 1, "b": 2147483648})", R"({"a": 1, "b": 1e300})"}) {
        platform::MemoryPrefsStore store;
        std::string error;
        EXPECT_FALSE(host::WritePrefs(nlohmann::json::parse(bad), store, error)) << bad;
        EXPECT_NE(error.find("'b'"), std::string::npos) << error;
        EXPECT_FALSE(store.HasKey("a")) << bad;
    }
}

}  // namespace
