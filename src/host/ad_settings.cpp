/*
 * Turns advert settings into a network policy, with the load time kept even when the result name
 * is not recognised.
 */
#include "host/ad_settings.h"

namespace host {

bool IsAdResult(std::string_view name) {
    return platform::AdPolicyFromName(name).has_value();
}

platform::AdPolicy NetworkPolicy(const AdSettings& settings) {
    platform::AdPolicy base;
    base.loadSeconds = static_cast<float>(settings.loadSeconds);
    return platform::AdPolicyFromName(settings.result, base).value_or(base);
}

}  // namespace host
