#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/services.h"

namespace platform {

// Values of one deployment (advert application key, attribution tokens), read from a JSON
// object file; the environment variable SPINDREL_<KEY_IN_UPPER_SNAKE> overrides any of them
// (adAppKey -> SPINDREL_AD_APP_KEY). Values may be secrets, so they are never logged.
class Deployment : public DeploymentValues {
public:
    Deployment() = default;
    explicit Deployment(nlohmann::json values);

    // Reads <assetDir>/deployment.json. A missing or malformed file is logged and leaves only
    // the environment.
    static Deployment Load(const std::filesystem::path& assetDir);
    static Deployment FromFile(const std::filesystem::path& path);

    // A text value.
    std::optional<std::string> Get(std::string_view key) const override;
    // An object of texts, like {"10":"k3v9qa"}; its override is the object as JSON text.
    std::optional<TextMap> GetObject(std::string_view key) const override;

    // "adAppKey" -> "SPINDREL_AD_APP_KEY".
    static std::string EnvName(std::string_view key);

private:
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace platform
