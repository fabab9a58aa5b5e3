#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class GameObject;
class Component;
class Template;
class LoadContext;

// A reference to an object template (a prefab file under assets/prefabs/, or a level template)
// by name; resolved when read.
struct TemplateRef {
    const Template* asset = nullptr;
    explicit operator bool() const { return asset != nullptr; }
};

// Reads the template values of one component (or of one nested record) from its JSON object.
// Every Read leaves `out` unchanged when the key is absent, so a component's defaults stand;
// a value of the wrong shape throws AssetError with the key's place in the file.
class TemplateReader {
public:
    TemplateReader(const nlohmann::json& node, std::string where, LoadContext& context);

    bool Has(std::string_view key) const;
    const nlohmann::json& Raw() const { return node_; }
    const std::string& Where() const { return where_; }

    void Read(std::string_view key, bool& out) const;
    void Read(std::string_view key, int& out) const;
    void Read(std::string_view key, int64_t& out) const;
    void Read(std::string_view key, float& out) const;
    void Read(std::string_view key, double& out) const;
    void Read(std::string_view key, std::string& out) const;
    void Read(std::string_view key, Vec2& out) const;
    void Read(std::string_view key, Vec3& out) const;   // [x, y, z]
    void Read(std::string_view key, Color& out) const;  // [r, g, b] or [r, g, b, a], 0..1, or "#rrggbb[aa]"
    void Read(std::string_view key, TemplateRef& out) const;
    void Read(std::string_view key, std::vector<int>& out) const;
    void Read(std::string_view key, std::vector<int64_t>& out) const;
    void Read(std::string_view key, std::vector<float>& out) const;
    void Read(std::string_view key, std::vector<double>& out) const;
    void Read(std::string_view key, std::vector<std::string>& out) const;
    void Read(std::string_view key, std::vector<Vec3>& out) const;
    void Read(std::string_view key, std::vector<Color>& out) const;
    void Read(std::string_view key, std::vector<TemplateRef>& out) const;

    // A reference to another object of the same file by its path from the file's root
    // ("Board1/Slots/Slot0"); set once the whole file is built. Handle<GameObject> takes the
    // object, any other Handle<T> the first T on it.
    template <class T>
    void Read(std::string_view key, Handle<T>& out) const {
        ReadReference(key, [&out](GameObject* object) { out = Find<T>(object); });
    }
    template <class T>
    void Read(std::string_view key, std::vector<Handle<T>>& out) const {
        std::size_t count = ReferenceCount(key);
        out.assign(count, Handle<T>{});
        for (std::size_t i = 0; i < count; ++i) {
            ReadReferenceAt(key, i, [&out, i](GameObject* object) { out[i] = Find<T>(object); });
        }
    }

    // A nested record, or each record of a list, read with the same rules.
    TemplateReader Child(std::string_view key) const;
    std::vector<TemplateReader> Items(std::string_view key) const;

    // Throws AssetError naming this place in the file.
    [[noreturn]] void Fail(std::string_view key, std::string_view what) const;

private:
    template <class T>
    static Handle<T> Find(GameObject* object);

    void ReadReference(std::string_view key, std::function<void(GameObject*)> set) const;
    void ReadReferenceAt(std::string_view key, std::size_t index,
                         std::function<void(GameObject*)> set) const;
    std::size_t ReferenceCount(std::string_view key) const;
    const nlohmann::json* Value(std::string_view key) const;

    const nlohmann::json& node_;
    std::string where_;
    LoadContext& context_;
};

}  // namespace engine

#include "engine/game_object.h"

namespace engine {
template <class T>
Handle<T> TemplateReader::Find(GameObject* object) {
    if (!object) return {};
    if constexpr (std::is_same_v<T, GameObject>) {
        return Handle<GameObject>(object);
    } else {
        return Handle<T>(object->GetComponent<T>());
    }
}
}  // namespace engine
