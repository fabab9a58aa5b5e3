#include "platform/json_remote_config.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <limits>
#include <utility>

#include "engine/log.h"

namespace platform {

JsonRemoteConfig::JsonRemoteConfig(nlohmann::json values) {
    if (values.is_object()) {
        values_ = std::move(values);
        return;
    }
    engine::LogWarning(std::string("remote configuration: expected a JSON object, got ") +
                       values.type_name() + "; using no remote values");
}

JsonRemoteConfig JsonRemoteConfig::FromFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    const std::string name = "remote configuration file '" + path.string() + "'";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::LogWarning(name + " cannot be opened; using no remote values");
        return {};
    }
    try {
        nlohmann::json values = nlohmann::json::parse(in);
        if (values.is_object()) return JsonRemoteConfig(std::move(values));
        engine::LogWarning(name + " holds " + values.type_name() +
                           ", not an object; using no remote values");
    } catch (const nlohmann::json::exception& e) {
        engine::LogWarning(name + " is not valid JSON (" + e.what() + "); using no remote values");
    }
    return {};
}

const nlohmann::json* JsonRemoteConfig::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

std::string JsonRemoteConfig::GetString(std::string_view key, std::string_view def) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(def);
}

int32_t JsonRemoteConfig::GetInt(std::string_view key, int32_t def) const {
    const nlohmann::json* value = Find(key);
    if (!value || !value->is_number()) return def;
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    if (value->is_number_unsigned()) {
        auto number = value->get<uint64_t>();
        return number <= static_cast<uint64_t>(kMax) ? static_cast<int32_t>(number) : def;
    }
    if (value->is_number_integer()) {
        auto number = value->get<int64_t>();
        return number >= kMin && number <= kMax ? static_cast<int32_t>(number) : def;
    }
    double number = value->get<double>();
    bool isWhole = std::trunc(number) == number && number >= kMin && number <= kMax;
    return isWhole ? static_cast<int32_t>(number) : def;
}

bool JsonRemoteConfig::GetBool(std::string_view key, bool def) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : def;
}

// A number beyond the range of a float counts as a value of another type.
float JsonRemoteConfig::GetFloat(std::string_view key, float def) const {
    const nlohmann::json* value = Find(key);
    if (!value || !value->is_number()) return def;
    double number = value->get<double>();
    return std::fabs(number) <= FLT_MAX ? static_cast<float>(number) : def;
}

void JsonRemoteConfig::Set(std::string_view key, nlohmann::json value) {
    values_[std::string(key)] = std::move(value);
}

}  // namespace platform
