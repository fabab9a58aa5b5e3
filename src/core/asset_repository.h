#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/asset_helper.h"
#include "engine/assets/template.h"

namespace Core {

// The templates of one asset folder whose root carries a T, loaded on the first read of Items.
template <class T>
class AssetRepository {
public:
    using Loader = std::function<std::vector<const engine::Template*>(std::string_view)>;

    // `load` reads the folder; by default, the templates of the folder that carry a T.
    explicit AssetRepository(std::string resourcesPath,
                             Loader load = &AssetHelper::GetAllInstancesFromResources<T>)
        : _resourcesPath(std::move(resourcesPath)), _load(std::move(load)) {
        if (_resourcesPath.empty()) throw std::invalid_argument("resourcesPath");
    }

    const std::vector<const engine::Template*>& Items() {
        if (!IsInitialized()) _items = _load(_resourcesPath);
        return *_items;
    }

private:
    bool IsInitialized() const { return _items.has_value(); }

    std::optional<std::vector<const engine::Template*>> _items;
    std::string _resourcesPath;
    Loader _load;
};

}  // namespace Core
