#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// A remote JSON value read as the type a getter asks for, converted where its meaning is
// plain: a whole number as its decimal text, a text holding a number as that number, 0 and 1
// (as numbers or texts) and the texts "true" and "false" as truth values. None for anything
// else, including a number out of the asked type's range.
std::optional<std::string> RemoteText(const nlohmann::json& value);
std::optional<int32_t> RemoteInt(const nlohmann::json& value);
std::optional<bool> RemoteBool(const nlohmann::json& value);
std::optional<float> RemoteFloat(const nlohmann::json& value);

}  // namespace platform
