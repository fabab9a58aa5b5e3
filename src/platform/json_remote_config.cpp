/*
 * Answers typed reads from one JSON object, filled by a file, the constructor or Set. The getters
 * share Read, which looks the key up, runs a converter from remote_value.h and falls back to the
 * default. values_ has to stay a JSON object, since Read and Set address it by key.
 */
#include "platform/json_remote_config.h"

#include <fstream>
#include <utility>

#include "engine/log.h"
#include "platform/remote_value.h"

namespace platform {

JsonRemoteConfig::JsonRemoteConfig(nlohmann::json values) {
    if (values.is_object()) {
        values_ = std::move(values);
        return;
    }
    // values_ keeps its initial empty object here, so Set still works afterwards.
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
        // The constructor makes the same test, but only a warning from here can name the file.
        if (values.is_object()) return JsonRemoteConfig(std::move(values));
        engine::LogWarning(name + " holds " + values.type_name() +
                           ", not an object; using no remote values");
    } catch (const nlohmann::json::exception& e) {
        engine::LogWarning(name + " is not valid JSON (" + e.what() + "); using no remote values");
    }
    return {};
}

namespace {

constexpr std::size_t kShownLength = 60;

std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() > kShownLength) text = text.substr(0, kShownLength) + "...";
    return text;
}

}  // namespace

template <class T>
T JsonRemoteConfig::Read(std::string_view key, T def, Convert<T> convert,
                         std::string_view asked) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (std::optional<T> value = convert(*it)) return *value;
    // emplace reports an insertion only for a key not yet in the set, so a bad value read again
    // and again is logged once, whichever getters ask. A missing key has already returned above,
    // without a warning.
    if (warnedKeys_.emplace(key).second) {
        engine::LogWarning("remote value \"" + std::string(key) + "\" holds " + Shown(*it) +
                           ", which is not " + std::string(asked) + "; it is ignored");
    }
    return def;
}

std::string JsonRemoteConfig::GetString(std::string_view key, std::string_view def) const {
    return Read<std::string>(key, std::string(def), RemoteText, "a text or a whole number");
}

int32_t JsonRemoteConfig::GetInt(std::string_view key, int32_t def) const {
    return Read<int32_t>(key, def, RemoteInt, "a 32-bit whole number");
}

bool JsonRemoteConfig::GetBool(std::string_view key, bool def) const {
    return Read<bool>(key, def, RemoteBool, "true, false, 1 or 0");
}

float JsonRemoteConfig::GetFloat(std::string_view key, float def) const {
    return Read<float>(key, def, RemoteFloat, "a number in float range");
}

void JsonRemoteConfig::Set(std::string_view key, nlohmann::json value) {
    values_[std::string(key)] = std::move(value);
    // The new value may be unusable in its own way, so the key may warn again. The erase goes
    // through find because erasing by a string_view key directly needs C++23.
    if (auto it = warnedKeys_.find(key); it != warnedKeys_.end()) warnedKeys_.erase(it);
}

}  // namespace platform
