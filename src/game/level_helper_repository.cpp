/*
 * Finds level templates by the `levelIndex` written in their data, without instantiating them.
 * GetLevel compares that number for each template in the repository, while GetRandomLevel and
 * LevelHelperCount use the same collection without looking inside.
 */
#include "game/level_helper_repository.h"

#include <string>
#include <vector>

#include "core/asset_repository.h"
#include "core/collection_helper.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/log.h"
#include "engine/type_name.h"
#include "game/level_helper.h"

namespace Spindrel {
namespace {

Core::AssetRepository<LevelHelper>& Repository() {
    // A function-local static is built on the first call, so lookups do not depend on the order in
    // which global objects are initialized.
    static Core::AssetRepository<LevelHelper> repository("LEVELS");
    return repository;
}

// The levelIndex the template's level root is written with; 0, which names no level, when the
// root does not give one.
int64_t LevelIndexOf(const engine::Template& asset) {
    const auto components = asset.root().find("components");
    if (components == asset.root().end() || !components->is_array()) return 0;
    for (const nlohmann::json& component : *components) {
        if (!component.is_object()) continue;
        const auto type = component.find("type");
        if (type == component.end() || !type->is_string()) continue;
        // The first component that names the level root decides the result; later ones are not
        // examined.
        if (!engine::ComponentRegistry::NamesMatch(type->get<std::string>(),
                                                   engine::TypeName<LevelHelper>())) {
            continue;
        }
        const auto index = component.find("levelIndex");
        // A number written as 1.0 is a floating-point value in JSON terms and gives 0, just like a
        // missing one.
        if (index == component.end() || !index->is_number_integer()) return 0;
        return index->get<int64_t>();
    }
    return 0;
}

}  // namespace

const engine::Template* LevelHelperRepository::GetLevel(int32_t level) {
    const engine::Template* found = nullptr;
    for (const engine::Template* asset : Repository().Items()) {
        // The index is compared as 64 bits, so an oversized number cannot wrap round to a valid
        // level.
        if (LevelIndexOf(*asset) != level) continue;
        // The scan goes on after a match, since only a full pass can reveal a second template with
        // the same index.
        if (found) {
            engine::LogError("LEVELS: " + found->name() + " and " + asset->name() +
                             " both have levelIndex " + std::to_string(level));
            return nullptr;
        }
        found = asset;
    }
    if (!found) engine::LogError("LEVELS: no template has levelIndex " + std::to_string(level));
    return found;
}

const engine::Template* LevelHelperRepository::GetRandomLevel() {
    return Core::Utility::CollectionHelper::GetRandomItem(Repository().Items()).value_or(nullptr);
}

int32_t LevelHelperRepository::LevelHelperCount() {
    return static_cast<int32_t>(Repository().Items().size());
}

}  // namespace Spindrel
