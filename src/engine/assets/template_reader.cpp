/*
 * Reads typed values out of one JSON record and reports bad ones with their place in the file. The
 * Read overloads lead to a scalar or a list routine, which looks up the key, converts into a local
 * value and assigns it once the conversion has succeeded. The conversions return an error text
 * instead of throwing, because the place is known to the reader alone, which adds it. Readers for
 * nested records extend that place. A reader refers to its JSON node and context without owning
 * them, so both must outlive it.
 */
#include "engine/assets/template_reader.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/project_names.h"
#include "engine/assets/template_files.h"
#include "engine/physics/layers.h"

namespace engine {
namespace {

using nlohmann::json;
using Error = std::string;  // empty when the value was taken

Error Convert(const json& v, bool& out) {
    if (!v.is_boolean()) return "expected true or false";
    out = v.get<bool>();
    return {};
}

Error Convert(const json& v, int64_t& out) {
    // A number written as 1.0 is a float to the parser and is refused.
    if (!v.is_number_integer()) return "expected an integer";
    // The parser stores non-negative integers as unsigned. Without this test 9223372036854775808,
    // one above the limit, would turn negative in the conversion.
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t{INT64_MAX}) {
        return "integer out of range";
    }
    out = v.get<int64_t>();
    return {};
}

Error Convert(const json& v, int& out) {
    int64_t wide = 0;
    // Going through 64 bits lets the range be checked before the value is narrowed, so 2147483648
    // is an error and does not wrap.
    if (Error e = Convert(v, wide); !e.empty()) return e;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return "integer out of range";
    }
    out = static_cast<int>(wide);
    return {};
}

Error Convert(const json& v, double& out) {
    if (!v.is_number()) return "expected a number";
    out = v.get<double>();
    return {};
}

Error Convert(const json& v, float& out) {
    double wide = 0;
    if (Error e = Convert(v, wide); !e.empty()) return e;
    // Converting a double beyond the range of float is undefined, so 1e39 has to be stopped before
    // the cast.
    if (std::fabs(wide) > FLT_MAX) return "number out of range";
    out = static_cast<float>(wide);
    return {};
}

Error Convert(const json& v, std::string& out) {
    if (!v.is_string()) return "expected a string";
    out = v.get<std::string>();
    return {};
}

// Fills `parts` from a list of exactly `count` numbers.
bool ConvertNumbers(const json& v, float* parts, std::size_t count) {
    // The length is checked first, which keeps v[i] within the list. On failure `parts` may be
    // half filled, so callers pass a local array and copy from it on success.
    if (!v.is_array() || v.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!Convert(v[i], parts[i]).empty()) return false;
    }
    return true;
}

Error Convert(const json& v, Vec2& out) {
    float p[2];
    if (!ConvertNumbers(v, p, 2)) return "expected [x, y]";
    out = {p[0], p[1]};
    return {};
}

Error Convert(const json& v, Vec3& out) {
    float p[3];
    if (!ConvertNumbers(v, p, 3)) return "expected [x, y, z]";
    out = {p[0], p[1], p[2]};
    return {};
}

bool ParseHexColor(std::string_view text, Color& out) {
    // Seven characters are "#rrggbb" and nine are "#rrggbbaa". The size test also ensures that
    // there is a first character to look at.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float parts[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and leave alpha at 1; nine give four. "#ff8000" becomes
    // 1, 128/255 (about 0.502) and 0.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        unsigned value = 0;
        const char* first = text.data() + 1 + 2 * i;
        auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops at the first character that is not a hex digit, so "1g" parses without
        // an error code but ends one character early.
        if (ec != std::errc() || end != first + 2) return false;
        parts[i] = static_cast<float>(value) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

Error Convert(const json& v, Color& out) {
    static const Error kExpected = "expected [r, g, b], [r, g, b, a] or \"#rrggbb[aa]\"";
    if (v.is_string()) {
        return ParseHexColor(v.get_ref<const std::string&>(), out) ? Error{} : kExpected;
    }
    // A list of three numbers leaves the fourth part, alpha, at 1.
    float p[4] = {1, 1, 1, 1};
    bool isList = v.is_array() && (v.size() == 3 || v.size() == 4);
    if (!isList || !ConvertNumbers(v, p, v.size())) return kExpected;
    for (float part : p) {
        if (part < 0 || part > 1) return "colour parts lie in 0..1";
    }
    out = {p[0], p[1], p[2], p[3]};
    return {};
}

Error Convert(const json& v, TemplateRef& out) {
    // Null is a value in its own right: it clears a template set as the default, whereas an absent
    // key keeps it.
    if (v.is_null()) {
        out = {};
        return {};
    }
    if (!v.is_string()) return "expected a template name or null";
    Error why;
    // LoadTemplate hands back the reason without logging it, so it ends up in the one error that
    // also names the key.
    const Template* found = LoadTemplate(v.get_ref<const std::string&>(), why);
    if (!found) return "cannot load template '" + v.get<std::string>() + "' (" + why + ")";
    out.asset = found;
    return {};
}

Error ConvertLayerBit(const json& v, uint32_t& mask) {
    int layer = -1;
    if (v.is_string()) {
        layer = Layers::Find(v.get_ref<const std::string&>());
        if (layer < 0) return "unknown layer '" + v.get<std::string>() + "'";
    } else if (!Convert(v, layer).empty() || layer < 0 || layer >= Layers::kCount) {
        // The conversion runs first and fills `layer`, which the range tests after it then use.
        return "expected a layer name or a number 0..31";
    }
    // Adds to the bits already set, so a layer listed twice does no harm. The shifted one is
    // unsigned because layer 31 needs the top bit.
    mask |= uint32_t{1} << layer;
    return {};
}

std::string Join(const std::string& where, std::string_view part) {
    return where.empty() ? std::string(part) : where + " > " + std::string(part);
}

// The key "slots" with index 2 gives 'slots'[2]; a negative index leaves the brackets out.
std::string KeyPlace(std::string_view key, long index) {
    std::string place = "'" + std::string(key) + "'";
    if (index >= 0) place += "[" + std::to_string(index) + "]";
    return place;
}

// The value at `index` of a list of paths (checked by PathCount first), or the value itself.
const json& PathValue(const json& value, long index) {
    return index < 0 ? value : value[static_cast<std::size_t>(index)];
}

}  // namespace

TemplateReader::TemplateReader(const json& node, std::string where, const LoadContext& context)
    : node_(node), where_(std::move(where)), context_(context) {}

// A node that is not a record has no keys. A key holding null is present, so the result is a
// pointer to that null, not a null pointer.
const json* TemplateReader::Value(std::string_view key) const {
    if (!node_.is_object()) return nullptr;
    auto it = node_.find(key);
    return it == node_.end() ? nullptr : &*it;
}

bool TemplateReader::Has(std::string_view key) const {
    return Value(key) != nullptr;
}

void TemplateReader::RequireKnownKeys(std::initializer_list<std::string_view> allowed) const {
    RequireKnownKeys([&](std::string_view key) {
        return std::find(allowed.begin(), allowed.end(), key) != allowed.end();
    });
}

void TemplateReader::RequireKnownKeys(const std::function<bool(std::string_view)>& isKnown) const {
    // A node of another kind passes, as it has no keys to judge.
    if (!node_.is_object()) return;
    for (const auto& item : node_.items()) {
        if (!isKnown(item.key())) Fail(item.key(), "unknown key");
    }
}

void TemplateReader::Fail(std::string_view key, std::string_view what) const {
    FailAt(key, kNoIndex, what);
}

void TemplateReader::FailAt(std::string_view key, long index, std::string_view what) const {
    // An empty path in a scene's first override reads: assets/scenes/B.json: 'overrides'[0] >
    // 'object': expected the path of an object of the base.
    throw AssetError(context_.label() + ": " + Join(where_, KeyPlace(key, index)) + ": " +
                     std::string(what));
}

template <class T>
void TemplateReader::ReadScalar(std::string_view key, T& out) const {
    const json* value = Value(key);
    if (!value) return;
    // Converting into a copy keeps `out` as it was when Fail throws.
    T read = out;
    if (Error e = Convert(*value, read); !e.empty()) Fail(key, e);
    out = std::move(read);
}

template <class T>
void TemplateReader::ReadList(std::string_view key, std::vector<T>& out) const {
    const json* value = Value(key);
    if (!value) return;
    if (!value->is_array()) Fail(key, "expected a list");
    // The list from the file replaces the old one and is not appended to it, so an empty list
    // clears `out`. One bad entry rejects the whole list, and the error gives its index.
    std::vector<T> read(value->size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (Error e = Convert((*value)[i], read[i]); !e.empty()) {
            FailAt(key, static_cast<long>(i), e);
        }
    }
    out = std::move(read);
}

void TemplateReader::Read(std::string_view key, bool& out) const {
    ReadScalar(key, out);
}
void TemplateReader::Read(std::string_view key, int& out) const {
    ReadScalar(key, out);
}
void TemplateReader::Read(std::string_view key, int64_t& out) const {
    ReadScalar(key, out);
}
void TemplateReader::Read(std::string_view key, float& out) const {
    ReadScalar(key, out);
}
void TemplateReader::Read(std::string_view key, double& out) const {
    ReadScalar(key, out);
}
void TemplateReader::Read(std::string_view key, std::string& out) const {
    ReadScalar(key, out);
}
void TemplateReader::Read(std::string_view key, Vec2& out) const {
    ReadScalar(key, out);
}
void TemplateReader::Read(std::string_view key, Vec3& out) const {
    ReadScalar(key, out);
}
void TemplateReader::Read(std::string_view key, Color& out) const {
    ReadScalar(key, out);
}
void TemplateReader::Read(std::string_view key, TemplateRef& out) const {
    ReadScalar(key, out);
}

void TemplateReader::Read(std::string_view key, std::vector<int>& out) const {
    ReadList(key, out);
}
void TemplateReader::Read(std::string_view key, std::vector<int64_t>& out) const {
    ReadList(key, out);
}
void TemplateReader::Read(std::string_view key, std::vector<float>& out) const {
    ReadList(key, out);
}
void TemplateReader::Read(std::string_view key, std::vector<double>& out) const {
    ReadList(key, out);
}
void TemplateReader::Read(std::string_view key, std::vector<std::string>& out) const {
    ReadList(key, out);
}
void TemplateReader::Read(std::string_view key, std::vector<Vec3>& out) const {
    ReadList(key, out);
}
void TemplateReader::Read(std::string_view key, std::vector<Color>& out) const {
    ReadList(key, out);
}
void TemplateReader::Read(std::string_view key, std::vector<TemplateRef>& out) const {
    ReadList(key, out);
}

void TemplateReader::ReadLayerMask(std::string_view key, uint32_t& out) const {
    const json* value = Value(key);
    if (!value) return;
    // A lone number is the bit set itself, but a number within a list is a layer index: 9 and [0,
    // 3] both mean layers 0 and 3, while a lone 3 means layers 0 and 1. Negative or larger numbers
    // fall through to the error below.
    if (value->is_number_unsigned() && value->get<uint64_t>() <= UINT32_MAX) {
        out = static_cast<uint32_t>(value->get<uint64_t>());
        return;
    }
    if (!value->is_array()) Fail(key, "expected a layer mask: a number or a list of layers");
    // Starts from zero, so the list replaces the default mask, and an empty list selects no
    // layers.
    uint32_t mask = 0;
    for (std::size_t i = 0; i < value->size(); ++i) {
        if (Error e = ConvertLayerBit((*value)[i], mask); !e.empty()) {
            FailAt(key, static_cast<long>(i), e);
        }
    }
    out = mask;
}

GameObject* TemplateReader::Resolve(std::string_view key, long index) const {
    // Value is not tested for null here: the key must be present, and for a list the index must be
    // below PathCount. The Handle overloads of Read see to both before they call Take.
    const json& value = PathValue(*Value(key), index);
    if (value.is_null()) return nullptr;
    if (!value.is_string()) FailAt(key, index, "expected an object path or null");
    const std::string& path = value.get_ref<const std::string&>();
    GameObject* found = context_.Find(path);
    if (!found) FailAt(key, index, "no object at '" + path + "'");
    return found;
}

std::string TemplateReader::PathAt(std::string_view key, long index) const {
    // Meant for an entry that Resolve has already turned into an object, which proves that it is a
    // string.
    return PathValue(*Value(key), index).get<std::string>();
}

std::size_t TemplateReader::PathCount(std::string_view key) const {
    const json* value = Value(key);
    // An absent key fails as well, so a caller for whom the key is optional has to ask Has first.
    if (!value || !value->is_array()) Fail(key, "expected a list of object paths");
    return value->size();
}

TemplateReader TemplateReader::Child(std::string_view key) const {
    // Static because the reader returned for an absent key keeps a reference to it; a local record
    // would be gone by then.
    static const json kEmpty = json::object();
    const json* value = Value(key);
    if (!value) return TemplateReader(kEmpty, Join(where_, KeyPlace(key, kNoIndex)), context_);
    // Null is refused too: leaving the key out is the way to get an empty record.
    if (!value->is_object()) Fail(key, "expected a record");
    return TemplateReader(*value, Join(where_, KeyPlace(key, kNoIndex)), context_);
}

std::vector<TemplateReader> TemplateReader::Items(std::string_view key) const {
    std::vector<TemplateReader> items;
    const json* value = Value(key);
    if (!value) return items;
    if (!value->is_array()) Fail(key, "expected a list of records");
    for (std::size_t i = 0; i < value->size(); ++i) {
        const json& item = (*value)[i];
        // Entries are checked while the list is built, so a caller gets readers for all of them or
        // an error, and does not start work on a list that is bad further on.
        if (!item.is_object()) FailAt(key, static_cast<long>(i), "expected a record");
        // The index goes into the place text, so errors from this reader and its children name the
        // entry they come from.
        items.emplace_back(item, Join(where_, KeyPlace(key, static_cast<long>(i))), context_);
    }
    return items;
}

}  // namespace engine
