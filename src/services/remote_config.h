#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Spindrel {

// The publisher's remote configuration. Every getter gives the value held for `key`, or `def`
// when none is (also when no source is installed).
class RemoteConfig {
public:
    static RemoteConfig& GetInstance();

    std::string Get(std::string_view key, std::string_view def) const;
    int32_t GetInt(std::string_view key, int32_t def) const;
    bool GetBool(std::string_view key, bool def) const;
    float GetFloat(std::string_view key, float def) const;

private:
    RemoteConfig() = default;
};

}  // namespace Spindrel
