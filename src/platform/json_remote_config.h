#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/services.h"

namespace platform {

// Remote values held in one JSON object. A getter answers only for a value of its own type
// (GetInt also for an exact whole number in range); for anything else it gives `def`.
class JsonRemoteConfig : public RemoteConfigSource {
public:
    JsonRemoteConfig() = default;
    // A value that is not an object is logged and held as an empty one.
    explicit JsonRemoteConfig(nlohmann::json values);

    // A missing file gives an empty configuration; an unreadable or malformed one is logged
    // and gives an empty configuration too.
    static JsonRemoteConfig FromFile(const std::filesystem::path& path);

    std::string GetString(std::string_view key, std::string_view def) const override;
    int32_t GetInt(std::string_view key, int32_t def) const override;
    bool GetBool(std::string_view key, bool def) const override;
    float GetFloat(std::string_view key, float def) const override;
    void Set(std::string_view key, nlohmann::json value) override;

    const nlohmann::json& Values() const { return values_; }

private:
    const nlohmann::json* Find(std::string_view key) const;

    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace platform
