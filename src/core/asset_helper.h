#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/assets/template.h"
#include "engine/type_name.h"

namespace Core {

struct AssetHelper {
    // Every template of the asset folder `path` whose root object carries a T, in file-name
    // order.
    template <class T>
    static std::vector<const engine::Template*> GetAllInstancesFromResources(
        std::string_view path) {
        if (path.empty()) throw std::invalid_argument("resourcesPath");
        constexpr std::string_view typeName = engine::ShortTypeName(engine::TypeName<T>());
        std::vector<const engine::Template*> found;
        for (const engine::Template* asset : engine::TemplateLibrary::LoadFolder(path)) {
            if (asset && asset->RootHasComponent(typeName)) found.push_back(asset);
        }
        return found;
    }
};

}  // namespace Core
