#pragma once

#include <filesystem>
#include <fstream>

#include "platform/services.h"

namespace platform {

// Appends each record to a file as one line of ToJsonLine, flushed at once, so the file is
// complete up to the last call even if the process dies. Folders are created as needed; a
// file that cannot be opened is logged once and the records are dropped.
class JsonlAnalytics : public AnalyticsSink {
public:
    explicit JsonlAnalytics(const std::filesystem::path& path);

    void Record(const AnalyticsRecord& record) override;

    bool IsOpen() const { return out_.is_open(); }

private:
    std::ofstream out_;
};

}  // namespace platform
