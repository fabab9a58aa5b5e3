/*
 * Loads the project file in two stages. First the JSON is parsed and each setting is read into
 * local variables, with layer names turned into an array indexed by layer number and the ignored
 * pairs resolved against it. Only then are the world, the tag list and the layer tables changed.
 * Problems in the file surface as AssetError, which LoadProjectSettings catches, logs and returns
 * as text.
 */
#include "engine/assets/project_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "engine/assets/project_names.h"
#include "engine/assets/template_files.h"
#include "engine/assets/template_reader.h"
#include "engine/log.h"
#include "engine/physics/layers.h"
#include "engine/world.h"

namespace engine {
namespace {

using LayerList = std::array<std::string, Layers::kCount>;

// Gives -1 unless the whole text is a number from 0 to below Layers::kCount: "8" gives 8, while
// "8a" stops before the end and "-1" is negative, so both give -1.
int ParseLayerNumber(std::string_view text) {
    int number = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    bool isWhole = ec == std::errc() && end == text.data() + text.size();
    return isWhole && number >= 0 && number < Layers::kCount ? number : -1;
}

LayerList ReadLayers(const TemplateReader& settings) {
    TemplateReader layers = settings.Child("layers");
    LayerList names;
    for (const auto& item : layers.Raw().items()) {
        int number = ParseLayerNumber(item.key());
        // Fail has to leave the function here, since -1 as an index would land far outside the
        // array.
        if (number < 0) layers.Fail(item.key(), "a layer number is 0..31");
        std::string& name = names[static_cast<std::size_t>(number)];
        layers.Read(item.key(), name);
        if (name.empty()) layers.Fail(item.key(), "a layer name cannot be empty");
        // The name is already in its own slot, so one match is the layer itself and two mean a
        // duplicate.
        if (std::count(names.begin(), names.end(), name) > 1) {
            layers.Fail(item.key(), "another layer is named '" + name + "'");
        }
    }
    return names;
}

using LayerPair = std::pair<int, int>;

int LayerNamed(const TemplateReader& settings, const LayerList& names, const nlohmann::json& name) {
    constexpr std::string_view kKey = "ignoredLayerPairs";
    if (!name.is_string()) settings.Fail(kKey, "expected pairs of layer names");
    auto it = std::find(names.begin(), names.end(), name.get<std::string>());
    if (it == names.end())
        settings.Fail(kKey, "no layer is named '" + name.get<std::string>() + "'");
    // A name's position is its layer number: with "Ground" in slot 8 this returns 8.
    return static_cast<int>(it - names.begin());
}

std::vector<LayerPair> ReadIgnoredLayerPairs(const TemplateReader& settings,
                                             const LayerList& names) {
    std::vector<LayerPair> pairs;
    auto list = settings.Raw().find("ignoredLayerPairs");
    // The key is optional; without it no pair is ignored.
    if (list == settings.Raw().end()) return pairs;
    if (!list->is_array()) settings.Fail("ignoredLayerPairs", "expected pairs of layer names");
    for (const nlohmann::json& pair : *list) {
        if (!pair.is_array() || pair.size() != 2) {
            settings.Fail("ignoredLayerPairs", "expected pairs of layer names");
        }
        pairs.emplace_back(LayerNamed(settings, names, pair[0]),
                           LayerNamed(settings, names, pair[1]));
    }
    return pairs;
}

}  // namespace

std::string LoadProjectSettings(World& world) {
    std::string label = AssetLabel("project.json");
    try {
        std::string text;
        if (!ReadAssetFile("project.json", text)) {
            throw AssetError(label + ": cannot read the file");
        }
        nlohmann::json doc = ParseAssetJson(text, label);
        if (!doc.is_object()) throw AssetError(label + ": expected an object");
        // With a null root and no scene, Find on this context gives null for any path.
        LoadContext context(label, nullptr);
        TemplateReader settings(doc, "", context);
        settings.RequireKnownKeys({"buildScenes", "layers", "tags", "ignoredLayerPairs"});
        std::vector<std::string> scenes;
        std::vector<std::string> tags;
        settings.Read("buildScenes", scenes);
        settings.Read("tags", tags);
        LayerList layers = ReadLayers(settings);
        std::vector<LayerPair> ignoredPairs = ReadIgnoredLayerPairs(settings, layers);

        world.SetBuildScenes(std::move(scenes));
        TagNames::Set(std::move(tags));
        Layers::Reset();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            // Empty slots are numbers the file does not name. Moving the names out is fine, as the
            // pairs already hold numbers.
            if (!layers[i].empty()) Layers::Set(static_cast<int>(i), std::move(layers[i]));
        }
        for (auto [a, b] : ignoredPairs)
            Layers::SetCollision(a, b, false);
        return {};
    } catch (const AssetError& e) {
        LogError(e.what());
        return e.what();
    }
}

}  // namespace engine
