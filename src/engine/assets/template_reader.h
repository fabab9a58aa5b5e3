#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/asset_error.h"
#include "engine/assets/load_context.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/type_name.h"

namespace engine {

class GameObject;
class Template;

// A reference to an object template (a prefab file under assets/prefabs/, or a level template)
// by name; resolved when read.
struct TemplateRef {
    const Template* asset = nullptr;
    explicit operator bool() const { return asset != nullptr; }
};

// Reads the template values of one component (or of one nested record) from its JSON object.
// Every Read leaves `out` unchanged when the key is absent, so a component's defaults stand;
// a value of the wrong shape throws AssetError with the key's place in the file. Components
// are read once every object and component of the file exists, so references resolve at once.
class TemplateReader {
public:
    TemplateReader(const nlohmann::json& node, std::string where, const LoadContext& context);

    bool Has(std::string_view key) const;
    // Fails on the first key not in `allowed`, so that a misspelt key is not silently ignored.
    void RequireKnownKeys(std::initializer_list<std::string_view> allowed) const;
    // The same, with the keys that `isKnown` accepts.
    void RequireKnownKeys(const std::function<bool(std::string_view)>& isKnown) const;
    const nlohmann::json& Raw() const { return node_; }
    const std::string& Where() const { return where_; }

    void Read(std::string_view key, bool& out) const;
    void Read(std::string_view key, int& out) const;
    void Read(std::string_view key, int64_t& out) const;
    void Read(std::string_view key, float& out) const;
    void Read(std::string_view key, double& out) const;
    void Read(std::string_view key, std::string& out) const;
    void Read(std::string_view key, Vec2& out) const;  // [x, y]
    void Read(std::string_view key, Vec3& out) const;  // [x, y, z]
    // [r, g, b] or [r, g, b, a] with parts in 0..1, or "#rrggbb[aa]".
    void Read(std::string_view key, Color& out) const;
    void Read(std::string_view key, TemplateRef& out) const;  // a template name or null
    void Read(std::string_view key, std::vector<int>& out) const;
    void Read(std::string_view key, std::vector<int64_t>& out) const;
    void Read(std::string_view key, std::vector<float>& out) const;
    void Read(std::string_view key, std::vector<double>& out) const;
    void Read(std::string_view key, std::vector<std::string>& out) const;
    void Read(std::string_view key, std::vector<Vec3>& out) const;
    void Read(std::string_view key, std::vector<Color>& out) const;
    void Read(std::string_view key, std::vector<TemplateRef>& out) const;
    // A layer mask: a bit set as an integer, or a list of layer names and numbers.
    void ReadLayerMask(std::string_view key, uint32_t& out) const;

    // A reference to another object of the same file by its path from the file's root
    // ("Board1/Slots/Slot0"), or null for none. A path that leads nowhere is an error.
    // Handle<GameObject> takes the object, any other Handle<T> the first T on it.
    template <class T>
    void Read(std::string_view key, Handle<T>& out) const {
        if (Has(key)) out = Take<T>(key, kNoIndex);
    }
    template <class T>
    void Read(std::string_view key, std::vector<Handle<T>>& out) const {
        if (!Has(key)) return;
        const std::size_t count = PathCount(key);
        std::vector<Handle<T>> found;
        for (std::size_t i = 0; i < count; ++i) {
            found.push_back(Take<T>(key, static_cast<long>(i)));
        }
        out = std::move(found);
    }

    // A nested record, or each record of a list, read with the same rules. An absent key gives
    // an empty record or no records.
    TemplateReader Child(std::string_view key) const;
    std::vector<TemplateReader> Items(std::string_view key) const;

    // Throws AssetError naming this place in the file.
    [[noreturn]] void Fail(std::string_view key, std::string_view what) const;

private:
    static constexpr long kNoIndex = -1;

    template <class T>
    Handle<T> Take(std::string_view key, long index) const;
    template <class T>
    void ReadScalar(std::string_view key, T& out) const;
    template <class T>
    void ReadList(std::string_view key, std::vector<T>& out) const;

    // The object that the path at `key` (entry `index` of a list, or kNoIndex) names, null for a
    // null value.
    GameObject* Resolve(std::string_view key, long index) const;
    // The path at `key` or entry `index` of it, as written.
    std::string PathAt(std::string_view key, long index) const;
    // The length of the list of paths at `key`; fails for anything else.
    std::size_t PathCount(std::string_view key) const;
    [[noreturn]] void FailAt(std::string_view key, long index, std::string_view what) const;
    const nlohmann::json* Value(std::string_view key) const;

    const nlohmann::json& node_;
    std::string where_;
    const LoadContext& context_;
};

}  // namespace engine

#include "engine/game_object.h"

namespace engine {
template <class T>
Handle<T> TemplateReader::Take(std::string_view key, long index) const {
    GameObject* object = Resolve(key, index);
    if (!object) return {};
    if constexpr (std::is_same_v<T, GameObject>) {
        return Handle<GameObject>(object);
    } else {
        T* found = object->GetComponent<T>();
        if (!found) {
            FailAt(key, index,
                   "'" + PathAt(key, index) + "' has no " + std::string(engine::TypeName<T>()));
        }
        return Handle<T>(found);
    }
}
}  // namespace engine
