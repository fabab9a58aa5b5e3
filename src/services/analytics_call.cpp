/*
 * Builds an analytics record from a call's arguments and the game clock and passes it to the
 * installed sink.
 */
#include "services/analytics_call.h"

#include <string>

#include "engine/time.h"

namespace Spindrel {

void RecordAnalyticsCall(platform::AnalyticsCall call, std::string_view type, int32_t level,
                         const Params& params) {
    platform::AnalyticsSink* sink = platform::CurrentServices().analytics;
    // Tested first, so without a sink no strings or parameters are copied.
    if (!sink) return;
    platform::AnalyticsRecord record;
    record.t = engine::Time::time();
    record.call = call;
    record.type = std::string(type);
    record.level = level;
    record.params = params.Entries();
    sink->Record(record);
}

}  // namespace Spindrel
