#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "host/installed_services.h"
#include "platform/json_remote_config.h"
#include "platform/memory_analytics.h"

namespace ServiceTests {

// Installs in-memory back ends for one test and removes them after it.
class ServicesTest : public ::testing::Test {
protected:
    void Install() {
        installed.emplace(platform::Services{.remote = &remote, .analytics = &analytics});
    }

    platform::MemoryAnalytics analytics;
    platform::JsonRemoteConfig remote;
    std::optional<host::InstalledServices> installed;
};

}  // namespace ServiceTests
