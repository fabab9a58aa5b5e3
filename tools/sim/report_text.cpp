/*
 * Turns a JSON report into indented text that keeps flat lists and table rows on one line each.
 * Print recurses through the value and picks a layout by its shape, while scalars and keys go
 * through Json, so quoting and escapes are the same everywhere.
 */
#include <string>

#include "sim/report.h"

namespace sim {
namespace {

bool IsFlat(const nlohmann::ordered_json& array) {
    for (const auto& entry : array) {
        if (entry.is_structured()) return false;
    }
    return true;
}

// A list of records of plain values, like the leaderboard's rows: one record a line.
bool IsTable(const nlohmann::ordered_json& array) {
    for (const auto& entry : array) {
        if (!entry.is_object() || !IsFlat(entry)) return false;
    }
    return true;
}

// The indent of -1 keeps the dump on one line. Invalid UTF-8 becomes a replacement character,
// where the default handler would throw.
std::string Json(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string FlatArray(const nlohmann::ordered_json& array) {
    std::string text;
    for (const auto& entry : array)
        text += (text.empty() ? "[" : ", ") + Json(entry);
    return text + "]";
}

std::string FlatObject(const nlohmann::ordered_json& object) {
    std::string text;
    for (auto it = object.begin(); it != object.end(); ++it)
        text += (text.empty() ? "{" : ", ") + Json(it.key()) + ": " + Json(*it);
    return text + "}";
}

void Print(const nlohmann::ordered_json& value, int indent, std::string& out) {
    // Empty arrays and objects also end here, so they print as [] or {} with no line break inside.
    if (!value.is_structured() || value.empty()) {
        out += Json(value);
        return;
    }
    if (value.is_array() && IsFlat(value)) {
        out += FlatArray(value);
        return;
    }
    bool isObject = value.is_object();
    bool isTable = value.is_array() && IsTable(value);
    out += isObject ? "{" : "[";
    for (auto it = value.begin(); it != value.end(); ++it) {
        // At indent 0 the entries start after 2 spaces and theirs after 4; the closing bracket
        // returns to the indent of its own value.
        out += (it == value.begin() ? "\n" : ",\n") + std::string(indent + 2, ' ');
        if (isObject) out += Json(it.key()) + ": ";
        if (isTable) {
            out += FlatObject(*it);
        } else {
            Print(*it, indent + 2, out);
        }
    }
    out += '\n' + std::string(indent, ' ') + (isObject ? '}' : ']');
}

}  // namespace

std::string ReportText(const nlohmann::ordered_json& report) {
    std::string out;
    Print(report, 0, out);
    return out + "\n";
}

}  // namespace sim
