#pragma once

#include <vector>

#include "platform/services.h"

namespace platform {

// Keeps every record, for tests and the simulator's report.
class MemoryAnalytics : public AnalyticsSink {
public:
    void Record(const AnalyticsRecord& record) override { records_.push_back(record); }

    const std::vector<AnalyticsRecord>& Records() const { return records_; }
    void Clear() { records_.clear(); }

private:
    std::vector<AnalyticsRecord> records_;
};

}  // namespace platform
