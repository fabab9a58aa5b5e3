/*
 * Turns scene JSON, given as text or read from the file named after the scene, into objects in a
 * Scene. Both entries end in BuildScene and report an AssetError as returned text instead of
 * letting it escape.
 */
#include "engine/assets/scene_builder.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_error.h"
#include "engine/assets/scene_document.h"
#include "engine/assets/template_files.h"
#include "engine/assets/tree_builder.h"

namespace engine {
namespace {

std::string BuildScene(Scene& scene, const nlohmann::json& doc, const std::string& label) {
    try {
        nlohmann::json objects = ResolveSceneObjects(doc, label);
        LoadContext context(ResolvedSceneLabel(doc, label), scene);
        TreeBuilder builder(scene, nullptr);
        builder.BuildObjects(objects, "objects", nullptr, "", context);
        // Components load once the whole object tree stands.
        builder.LoadComponents();
        return {};
    } catch (const AssetError& e) {
        return e.what();
    }
}

}  // namespace

std::string BuildSceneFromJson(Scene& scene, std::string_view text, const std::string& label) {
    // Parsing happens before BuildScene enters its own try block, so its errors have to be caught
    // here.
    try {
        return BuildScene(scene, ParseAssetJson(text, label), label);
    } catch (const AssetError& e) {
        return e.what();
    }
}

SceneBuilder JsonSceneBuilder() {
    return [](World&, Scene& scene) -> std::string {
        // Checked before the name becomes part of a file path.
        if (!IsSafeAssetName(scene.name())) return "'" + scene.name() + "' is not a scene name";
        try {
            return BuildScene(scene, SceneFileJson(scene.name()),
                              AssetLabel("scenes/" + scene.name() + ".json"));
        } catch (const AssetError& e) {
            return e.what();
        }
    };
}

}  // namespace engine
