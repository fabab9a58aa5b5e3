/*
 * Turns the saved preferences into a checksummed JSON text and back. Both directions hash the same
 * thing, the document without its "sha256" member, so the writer adds the sum last and the reader
 * removes it before hashing. Reading parses the text, checks the head fields, compares the
 * checksum and then tests each value against its stated type and the kind the game knows for its
 * key. The first failure ends the read with a reason in `error` and no entries.
 */
#include "config/save_export.h"

#include <openssl/evp.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "config/saved_key_kinds.h"

namespace Spindrel {
namespace {

using nlohmann::json;
using SavedKeys::Kind;

constexpr const char* kGame = "Spindrel";
// The order must follow the alternatives of engine::PrefValue and the numbers of Kind, as both are
// used as the index; the assertion below checks only the count.
constexpr const char* kTypeNames[] = {"int", "float", "text"};  // by kind
static_assert(std::size(kTypeNames) == std::variant_size_v<engine::PrefValue>);

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < size; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

// Throws on a text that is no UTF-8.
std::string Canonical(const json& body) {
    // Without an indent the dump is compact, and json sorts object keys, so neither the spacing
    // nor the member order of a file affects its sum.
    return body.dump();
}

std::string UtcText(int64_t unixMicros) {
    using namespace std::chrono;
    const sys_time<microseconds> time{microseconds(unixMicros)};
    // Rounds down rather than towards zero, so times before 1970 also fall on the right day: -1
    // microsecond gives 1969-12-31T23:59:59Z.
    const auto day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<seconds>(time - day));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lldZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(clock.hours().count()),
                  static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()));
    return text;
}

json FloatJson(float value) {
    // JSON has no number for these values and the library would write them as null, so they travel
    // as texts that FloatOf turns back.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

std::optional<float> FloatOf(const json& value) {
    if (value.is_number()) {
        const double number = value.get<double>();
        // A finite number beyond the float range, such as 1e39, is refused because converting it
        // would be undefined.
        if (std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(number);
    }
    if (value == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (value == "inf") return std::numeric_limits<float>::infinity();
    if (value == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

json EntryJson(const engine::PrefValue& value) {
    json out = {{"type", kTypeNames[value.index()]}};
    if (const int* number = std::get_if<int>(&value)) out["value"] = *number;
    if (const float* number = std::get_if<float>(&value)) out["value"] = FloatJson(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) out["value"] = *text;
    return out;
}

std::optional<engine::PrefValue> ValueOf(const json& entry, std::string& why) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
        why = "needs a type and a value";
        return std::nullopt;
    }
    const json& type = entry["type"];
    const json& value = entry["value"];
    // A number written as 5.0 is parsed as floating point and refused here, while a "float" entry
    // accepts a plain 5.
    if (type == "int" && value.is_number_integer() &&
        value.get<int64_t>() >= std::numeric_limits<int>::min() &&
        value.get<int64_t>() <= std::numeric_limits<int>::max()) {
        return static_cast<int>(value.get<int64_t>());
    }
    if (type == "float") {
        if (std::optional<float> number = FloatOf(value)) return *number;
    }
    if (type == "text" && value.is_string()) return value.get<std::string>();
    // An unknown type name ends here too, as does a value that does not fit its type.
    why = "type " + type.dump() + " does not hold the value " + value.dump();
    return std::nullopt;
}

// Null when the body holds what an export of ours must; else why not.
std::optional<std::string> CheckHead(const json& document) {
    if (!document.is_object()) return "is not a save export (no JSON object)";
    // A missing member reads as null, which fails the same test as one of the wrong type. `value`
    // throws on anything but an object, hence the check above.
    if (document.value("game", json()) != kGame) return "is not a save of " + std::string(kGame);
    const json format = document.value("format", json());
    if (!format.is_number_integer() || format.get<int64_t>() < 1) {
        return "has no format version";
    }
    // Tested before the checksum, so a newer file is reported as newer and not as damaged.
    if (format.get<int64_t>() > kSaveExportFormat) {
        return "was made by a newer version of the game (format " + format.dump() +
               "; this one reads " + std::to_string(kSaveExportFormat) + ")";
    }
    if (!document.value("sha256", json()).is_string()) return "has no checksum";
    if (!document.value("exportedAt", json()).is_string()) return "has no export time";
    if (!document.value("keys", json()).is_object()) return "has no saved keys";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ExportSave(const std::vector<engine::PrefEntry>& entries,
                                      int64_t exportedAtUnixMicros, std::string& error) {
    // Starts as an object so that an empty save writes {} and not null, which CheckHead would
    // refuse.
    json keys = json::object();
    for (const engine::PrefEntry& entry : entries)
        keys[entry.key] = EntryJson(entry.value);
    json document = {{"format", kSaveExportFormat},
                     {"game", kGame},
                     {"exportedAt", UtcText(exportedAtUnixMicros)},
                     {"keys", std::move(keys)}};
    try {
        // The right side is evaluated first, so the body is hashed before the "sha256" member
        // exists. The indent added below is not part of the sum.
        document["sha256"] = Sha256Hex(Canonical(document));
        return document.dump(2) + "\n";
    } catch (const json::exception&) {
        error = "a saved text is no UTF-8";
        return std::nullopt;
    }
}

std::optional<std::vector<engine::PrefEntry>> ReadSaveExport(std::string_view text,
                                                             std::string& error) {
    // The last argument turns exceptions off; a failed parse gives a discarded value instead.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "is not a save export: not JSON, or cut short";
        return std::nullopt;
    }
    if (std::optional<std::string> problem = CheckHead(document)) {
        error = *problem;
        return std::nullopt;
    }
    const std::string sum = document["sha256"].get<std::string>();
    document.erase("sha256");
    if (Sha256Hex(Canonical(document)) != sum) {
        error = "has been changed or is incomplete: its checksum does not match";
        return std::nullopt;
    }
    std::vector<engine::PrefEntry> entries;
    for (const auto& [key, entry] : document["keys"].items()) {
        std::string why;
        std::optional<engine::PrefValue> value = ValueOf(entry, why);
        std::optional<Kind> known = SavedKeys::KindOf(key);
        // A key the game does not know passes with any valid type. "money" stored as "int" has
        // index 0 against 2 for Kind::Text and is refused.
        if (value && known && static_cast<std::size_t>(*known) != value->index()) {
            why = "must be " + std::string(kTypeNames[static_cast<int>(*known)]) + ", not " +
                  kTypeNames[value->index()];
            // Clearing the value sends a wrong kind through the same error exit as an unreadable
            // entry.
            value.reset();
        }
        if (!value) {
            error = "key '" + key + "': " + why;
            return std::nullopt;
        }
        entries.push_back({key, std::move(*value)});
    }
    return entries;
}

}  // namespace Spindrel
