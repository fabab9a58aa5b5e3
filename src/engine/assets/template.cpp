/*
 * Loads object templates from JSON files and keeps each one in a cache shared by the whole
 * process. A request checks the name, turns it into a path, looks in the cache, and reads and
 * parses the file if it is not there. Failures are not cached, so asking again reads the file
 * again, while a loaded template does not follow later changes to its file. The library calls add
 * logging, and loading a folder sends its files one by one through the same route.
 */
#include "engine/assets/template.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/assets/asset_error.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template_files.h"
#include "engine/log.h"

namespace engine {
namespace {

// Keyed by full path, so templates read under an earlier asset root stay valid.
std::map<std::string, std::unique_ptr<Template>, std::less<>>& Cache() {
    // Entries are not erased or replaced in this file, so the template pointers handed out stay
    // valid until the map is destroyed at exit.
    static std::map<std::string, std::unique_ptr<Template>, std::less<>> cache;
    return cache;
}

// "Door" becomes "prefabs/Door.json", while "LEVELS/Level1" becomes "LEVELS/Level1.json".
std::string TemplateFile(std::string_view name) {
    bool hasFolder = name.find('/') != std::string_view::npos;
    return (hasFolder ? "" : "prefabs/") + std::string(name) + ".json";
}

// Names that the registry knows are compared by the type they stand for, others by spelling.
bool SameType(std::string_view a, std::string_view b) {
    ComponentRegistry::Factory fa = ComponentRegistry::Find(a);
    ComponentRegistry::Factory fb = ComponentRegistry::Find(b);
    // If the registry knows just one of the names, the two differ, however alike they are spelt.
    if (fa || fb) return fa == fb;
    return ComponentRegistry::NamesMatch(a, b);
}

}  // namespace

Template::Template(std::string name, std::string file, nlohmann::json root)
    : name_(std::move(name)), file_(std::move(file)), root_(std::move(root)) {}

// Looks at the root object's own list, not at its children; entries without a type string are
// skipped.
bool Template::RootHasComponent(std::string_view typeName) const {
    auto components = root_.find("components");
    if (components == root_.end() || !components->is_array()) return false;
    return std::any_of(components->begin(), components->end(), [typeName](const auto& c) {
        if (!c.is_object()) return false;
        auto type = c.find("type");
        return type != c.end() && type->is_string() &&
               SameType(type->template get_ref<const std::string&>(), typeName);
    });
}

const Template* LoadTemplate(std::string_view name, std::string& error) {
    // The name becomes part of a file path below, so it is checked before anything is built from
    // it.
    if (!IsSafeAssetName(name)) {
        error = "'" + std::string(name) + "' is not a template name";
        return nullptr;
    }
    std::string relative = TemplateFile(name);
    std::string key = TemplateLibrary::AssetRoot() + "/" + relative;
    if (auto it = Cache().find(key); it != Cache().end()) return it->second.get();

    std::string label = AssetLabel(relative);
    std::string text;
    if (!ReadAssetFile(relative, text)) {
        error = label + ": cannot read the file";
        return nullptr;
    }
    try {
        nlohmann::json root = ParseAssetJson(text, label);
        // Thrown inside the try so that it reaches the caller as error text, like a syntax error.
        if (!root.is_object()) throw AssetError(label + ": expected an object");
        // The name loses its folder and extension: "LEVELS/Level1.json" gives "Level1".
        std::string stem = std::filesystem::path(relative).stem().string();
        auto made = std::make_unique<Template>(std::move(stem), label, std::move(root));
        return Cache().emplace(std::move(key), std::move(made)).first->second.get();
    } catch (const AssetError& e) {
        error = e.what();
        return nullptr;
    }
}

const Template* TemplateLibrary::Get(std::string_view name) {
    std::string error;
    const Template* found = LoadTemplate(name, error);
    if (!found) LogError(error);
    return found;
}

std::vector<const Template*> TemplateLibrary::LoadFolder(std::string_view folder) {
    std::vector<const Template*> found;
    std::error_code ec;
    std::filesystem::path path = AssetRoot() + "/" + std::string(folder);
    // The overload with an error code makes a missing folder a plain false instead of an
    // exception.
    if (!IsSafeAssetName(folder) || !std::filesystem::is_directory(path, ec)) {
        LogError(AssetLabel(folder) + ": no such template folder");
        return found;
    }
    std::vector<std::string> stems;
    for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
        // Subfolders are not entered.
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") {
            stems.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable. It compares
    // characters, which puts "Level10" before "Level2".
    std::sort(stems.begin(), stems.end());
    for (const std::string& stem : stems) {
        // The slash in the name keeps TemplateFile from adding "prefabs/".
        if (const Template* t = Get(std::string(folder) + "/" + stem)) found.push_back(t);
    }
    return found;
}

}  // namespace engine
