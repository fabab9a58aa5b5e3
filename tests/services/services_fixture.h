#pragma once

#include <gtest/gtest.h>

#include "platform/json_remote_config.h"
#include "platform/memory_analytics.h"
#include "platform/services.h"

namespace ServiceTests {

// Installs in-memory back ends for one test and removes them after it.
class ServicesTest : public ::testing::Test {
protected:
    void Install() {
        platform::Services services;
        services.analytics = &analytics;
        services.remote = &remote;
        platform::InstallServices(services);
    }
    void TearDown() override { platform::InstallServices({}); }

    platform::MemoryAnalytics analytics;
    platform::JsonRemoteConfig remote;
};

}  // namespace ServiceTests
