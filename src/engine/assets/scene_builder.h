#pragma once

#include <string>
#include <string_view>

#include "engine/world.h"

namespace engine {

// Fills `scene` from the text of a scene file, {"objects": [...]}; `label` names the file in
// error texts. Returns an empty text or the error. Nothing comes alive here: the world does
// that once the builder returns.
std::string BuildSceneFromJson(Scene& scene, std::string_view text, const std::string& label);

// The builder of scenes from assets/scenes/<scene name>.json, for World::SetSceneBuilder.
SceneBuilder JsonSceneBuilder();

}  // namespace engine
