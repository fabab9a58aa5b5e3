/*
 * Passes each remote configuration lookup to the source installed in the platform services, or
 * hands back the caller's default when there is none. The singleton holds no values, so nothing is
 * cached here.
 */
#include "services/remote_config.h"

#include "platform/services.h"

namespace Spindrel {
namespace {

// Looked up afresh by every getter, so a source installed later takes effect at the next call.
const platform::RemoteConfigSource* Source() {
    return platform::CurrentServices().remote;
}

}  // namespace

RemoteConfig& RemoteConfig::GetInstance() {
    static RemoteConfig config;
    return config;
}

std::string RemoteConfig::Get(std::string_view key, std::string_view def) const {
    const auto* source = Source();
    return source ? source->GetString(key, def) : std::string(def);
}

int32_t RemoteConfig::GetInt(std::string_view key, int32_t def) const {
    const auto* source = Source();
    return source ? source->GetInt(key, def) : def;
}

bool RemoteConfig::GetBool(std::string_view key, bool def) const {
    const auto* source = Source();
    return source ? source->GetBool(key, def) : def;
}

float RemoteConfig::GetFloat(std::string_view key, float def) const {
    const auto* source = Source();
    return source ? source->GetFloat(key, def) : def;
}

}  // namespace Spindrel
