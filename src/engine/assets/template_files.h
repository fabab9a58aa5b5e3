#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Template;

// File access shared by the scene, template and project loaders.

// Whether `name` may join a path under the asset root: relative, with no empty, "." or ".."
// part, so a file can never point outside the asset folder.
bool IsSafeAssetName(std::string_view name);
// How errors name a file under the asset root: "assets/scenes/Splash.json".
std::string AssetLabel(std::string_view relative);
// The text of AssetRoot()/relative; false if it cannot be read.
bool ReadAssetFile(std::string_view relative, std::string& text);
// Parses JSON; a syntax error throws AssetError starting with `label`.
nlohmann::json ParseAssetJson(std::string_view text, const std::string& label);
// The template that TemplateLibrary::Get would give, without logging: null with `error` set.
const Template* LoadTemplate(std::string_view name, std::string& error);

}  // namespace engine
