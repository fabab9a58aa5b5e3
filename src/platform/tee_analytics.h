#pragma once

#include <utility>
#include <vector>

#include "platform/services.h"

namespace platform {

// Hands every record to each of several sinks, in the order given; the sinks are borrowed.
class TeeAnalytics : public AnalyticsSink {
public:
    explicit TeeAnalytics(std::vector<AnalyticsSink*> sinks) : sinks_(std::move(sinks)) {}

    void Record(const AnalyticsRecord& record) override {
        for (AnalyticsSink* sink : sinks_) {
            sink->Record(record);
        }
    }

private:
    std::vector<AnalyticsSink*> sinks_;
};

}  // namespace platform
