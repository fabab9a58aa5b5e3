/*
 * Turns each analytics call into one RecordAnalyticsCall tagged with its kind. Only Event carries
 * a type text; the two level calls pass an empty one.
 */
#include "services/tessaly.h"

#include "services/analytics_call.h"

namespace Spindrel {

void Tessaly::LevelStarted(int32_t level, const Params& params) {
    RecordAnalyticsCall(platform::AnalyticsCall::LevelStarted, {}, level, params);
}

void Tessaly::LevelCompleted(int32_t level, const Params& params) {
    RecordAnalyticsCall(platform::AnalyticsCall::LevelCompleted, {}, level, params);
}

void Tessaly::Event(std::string_view type, int32_t level, const Params& params) {
    RecordAnalyticsCall(platform::AnalyticsCall::Event, type, level, params);
}

}  // namespace Spindrel
