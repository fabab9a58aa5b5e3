#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs.h"

namespace Spindrel {

// The one format version this game writes and reads.
inline constexpr int kSaveExportFormat = 1;

// The saved values as one JSON document: {"format", "game", "exportedAt" (UTC, ISO 8601),
// "keys": {key: {"type": "int" | "float" | "text", "value"}}, "sha256"}, the last being the
// SHA-256 of the canonical body (the document without it, compact, keys sorted). Null, with
// `error` set, when a text is no UTF-8.
std::optional<std::string> ExportSave(const std::vector<engine::PrefEntry>& entries,
                                      int64_t exportedAtUnixMicros, std::string& error);

// The values of an export. Null, with `error` saying why, for a file that is no JSON (or cut
// short), from another game, of a newer format, whose checksum does not match, or with a value
// that is not of its type or a known key of the wrong type.
std::optional<std::vector<engine::PrefEntry>> ReadSaveExport(std::string_view text,
                                                             std::string& error);

}  // namespace Spindrel
