#include "engine/assets/scene_builder.h"

#include "engine/assets/asset_error.h"
#include "engine/assets/template_files.h"
#include "engine/assets/template_reader.h"
#include "engine/assets/tree_builder.h"

namespace engine {

std::string BuildSceneFromJson(Scene& scene, std::string_view text, const std::string& label) {
    try {
        nlohmann::json doc = ParseAssetJson(text, label);
        LoadContext context(label, scene);
        if (!doc.is_object()) throw AssetError(label + ": expected an object with \"objects\"");
        TemplateReader reader(doc, "", context);
        reader.RequireKnownKeys({"objects"});
        const nlohmann::json* objects = reader.Has("objects") ? &doc.at("objects") : nullptr;
        if (!objects || !objects->is_array()) reader.Fail("objects", "expected a list of objects");

        TreeBuilder builder(scene, nullptr);
        builder.BuildObjects(*objects, "objects", nullptr, "", context);
        builder.LoadComponents();
        return {};
    } catch (const AssetError& e) {
        return e.what();
    }
}

SceneBuilder JsonSceneBuilder() {
    return [](World&, Scene& scene) -> std::string {
        if (!IsSafeAssetName(scene.name())) return "'" + scene.name() + "' is not a scene name";
        std::string relative = "scenes/" + scene.name() + ".json";
        std::string text;
        if (!ReadAssetFile(relative, text)) return AssetLabel(relative) + ": cannot read the file";
        return BuildSceneFromJson(scene, text, AssetLabel(relative));
    };
}

}  // namespace engine
