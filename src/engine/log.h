#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line per call, to stderr unless a sink is set (tests capture lines this way).
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

using LogSink = std::function<void(LogLevel, std::string_view)>;
// Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

}  // namespace engine
