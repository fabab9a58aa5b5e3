#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The scene file assets/scenes/<relative name>.json as JSON, parsed once per text: a file read
// again with the same text gives the same parse. A file that cannot be read or parsed throws
// AssetError.
const nlohmann::json& SceneFileJson(std::string_view sceneName);

// The objects of a scene document: its own, or those of its base with its overrides applied.
// A scene built on a base reads
//   {"base": "<scene name>",
//    "overrides": [{"object": "A/B", "component": "Type", "values": {...}}, ...]}
// where each override changes values the base already has: nested records are changed key by
// key, anything else is replaced by a value of the same kind. Without "component" the values are
// the object's own (position, active, ...). Errors name `label` and the override's key.
nlohmann::json ResolveSceneObjects(const nlohmann::json& doc, const std::string& label);

// How errors while building a resolved scene name it: the file and, if it has one, its base.
std::string ResolvedSceneLabel(const nlohmann::json& doc, const std::string& label);

}  // namespace engine
