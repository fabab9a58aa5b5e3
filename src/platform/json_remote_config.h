#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services.h"

namespace platform {

// Remote values held in one JSON object. A value of another type than the getter's is converted
// where its meaning is plain (remote_value.h); any other gives `def` and one warning naming the
// key, until the key is set again.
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
    template <class T>
    using Convert = std::optional<T> (*)(const nlohmann::json&);

    template <class T>
    T Read(std::string_view key, T def, Convert<T> convert, std::string_view asked) const;

    nlohmann::json values_ = nlohmann::json::object();
    mutable std::set<std::string, std::less<>> warnedKeys_;
};

}  // namespace platform
