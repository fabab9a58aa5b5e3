/*
 * Records a milestone's token as an analytics call with level 0 and no parameters.
 */
#include "services/attribution.h"

#include "services/analytics_call.h"

namespace Spindrel {

void Attribution::TrackEvent(std::string_view token) {
    RecordAnalyticsCall(platform::AnalyticsCall::Attribution, token, 0, Params());
}

}  // namespace Spindrel
