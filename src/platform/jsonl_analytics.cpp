/*
 * Writes analytics records to a file opened once for appending, in the constructor; Record does
 * nothing if that failed.
 */
#include "platform/jsonl_analytics.h"

#include "engine/log.h"
#include "platform/analytics_json.h"

namespace platform {

JsonlAnalytics::JsonlAnalytics(const std::filesystem::path& path) {
    std::error_code ec;
    // A folder that cannot be made is not reported here; the open below then fails and is logged.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    out_.open(path, std::ios::out | std::ios::app | std::ios::binary);
    if (!out_.is_open()) {
        engine::LogError("analytics file '" + path.string() +
                         "' cannot be opened for appending; analytics are not kept");
    }
}

void JsonlAnalytics::Record(const AnalyticsRecord& record) {
    if (!out_.is_open()) return;
    out_ << ToJsonLine(record) << '\n';
    out_.flush();
}

}  // namespace platform
