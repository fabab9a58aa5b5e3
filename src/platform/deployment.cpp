/*
 * Looks values up in the process environment first and then in a JSON object held in memory.
 * Loading always yields a usable object: a file that cannot be opened or parsed, or that holds
 * something other than an object, leaves a warning and an empty set. The file and the object
 * overrides share one parser, which keeps the exception's own text out of the log.
 */
#include "platform/deployment.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/log.h"

namespace platform {
namespace {

// Parse errors are reported by position only, since the text may hold secrets.
std::optional<nlohmann::json> ParseQuietly(std::istream& in, const std::string& name) {
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        engine::LogWarning(name + " is not valid JSON (at byte " + std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::exception&) {
        engine::LogWarning(name + " is not valid JSON");
    }
    return std::nullopt;
}

// All or nothing: one item that is not a string rejects the whole object, so a caller never gets a
// partial map.
std::optional<Deployment::TextMap> ToTextMap(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    Deployment::TextMap texts;
    for (const auto& [key, item] : value.items()) {
        if (!item.is_string()) return std::nullopt;
        texts.emplace(key, item.get<std::string>());
    }
    return texts;
}

// A variable that is set but empty still overrides, since getenv gives null only for a missing
// one.
const char* Override(std::string_view key) {
    return std::getenv(Deployment::EnvName(key).c_str());
}

}  // namespace

Deployment::Deployment(nlohmann::json values) {
    // Other kinds of JSON are dropped and the empty default stays, so `values_` is an object
    // either way.
    if (values.is_object()) values_ = std::move(values);
}

Deployment Deployment::Load(const std::filesystem::path& assetDir) {
    return FromFile(assetDir / "deployment.json");
}

Deployment Deployment::FromFile(const std::filesystem::path& path) {
    const std::string name = "deployment file '" + path.string() + "'";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::LogWarning(name + " cannot be opened; only the environment gives values");
        return {};
    }
    std::optional<nlohmann::json> values = ParseQuietly(in, name);
    if (values && values->is_object()) return Deployment(std::move(*values));
    // Text that does not parse was logged by ParseQuietly; this is for valid JSON of the wrong
    // kind, such as an array.
    if (values) engine::LogWarning(name + " does not hold a JSON object");
    return {};
}

std::optional<std::string> Deployment::Get(std::string_view key) const {
    if (const char* value = Override(key)) return std::string(value);
    auto it = values_.find(key);
    // Nothing is converted: a number in the file counts as absent.
    if (it == values_.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<Deployment::TextMap> Deployment::GetObject(std::string_view key) const {
    if (const char* text = Override(key)) {
        std::string name = "environment variable " + EnvName(key);
        std::istringstream in(text);
        std::optional<nlohmann::json> value = ParseQuietly(in, name);
        std::optional<TextMap> texts = value ? ToTextMap(*value) : std::nullopt;
        if (texts) return texts;
        // A bad override does not hide the file's value, as the lookup goes on below.
        if (value) engine::LogWarning(name + " is not a JSON object of texts; it is ignored");
    }
    auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : ToTextMap(*it);
}

std::string Deployment::EnvName(std::string_view key) {
    std::string name = "SPINDREL_";
    unsigned char previous = '\0';
    for (char c : key) {
        auto u = static_cast<unsigned char>(c);
        // A capital starts a word only after a small letter or a digit, so adURL gives AD_URL and
        // not AD_U_R_L.
        bool isWordBreak = std::isupper(u) && (std::islower(previous) || std::isdigit(previous));
        if (isWordBreak) name += '_';
        name += std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_';
        previous = u;
    }
    return name;
}

}  // namespace platform
