#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math.h"

namespace engine {

class GameObject;

// An object template read from a JSON file (a prefab under assets/prefabs/, a level template
// under assets/LEVELS/): one object, written like a scene object, with its components,
// template values and children. It can be instantiated any number of times.
class Template {
public:
    Template(std::string name, std::string file, nlohmann::json root);

    // The file name without folder and extension ("outsideGear", "Level1").
    const std::string& name() const { return name_; }
    // How errors name the file ("assets/prefabs/outsideGear.json").
    const std::string& file() const { return file_; }
    const nlohmann::json& root() const { return root_; }
    // Whether the template's root object lists a component of the given type name (short or
    // full).
    bool RootHasComponent(std::string_view typeName) const;

private:
    std::string name_;
    std::string file_;
    nlohmann::json root_;
};

// Makes a copy of the template's object tree under `parent` (at the loaded scene's root when
// null); the template root's position, rotation and scale are local to the parent. The copy's
// components come alive at once when the copy is active, after its references are set. Null,
// with one logged error, if the template is malformed.
GameObject* Instantiate(const Template& asset, GameObject* parent = nullptr);
// The same, then placed at a world position and rotation.
GameObject* Instantiate(const Template& asset, GameObject* parent, Vec3 worldPosition,
                        Quat worldRotation);

// Templates by name, read once and kept for the run.
class TemplateLibrary {
public:
    // The template assets/prefabs/<name>.json, or the file `<folder>/<name>.json` when the name
    // has a folder ("LEVELS/Level1"); null, with a logged error, if missing or malformed.
    static const Template* Get(std::string_view name);
    // Every template of a folder under assets/ ("LEVELS"), in file-name order. A file that
    // cannot be read is logged and left out.
    static std::vector<const Template*> LoadFolder(std::string_view folder);
    // The folder all assets are read from: the one set by SetAssetRoot, else $SPINDREL_ASSETS
    // if set, else the source tree's.
    static std::string AssetRoot();
    // An empty root goes back to the default.
    static void SetAssetRoot(std::string root);
};

}  // namespace engine
