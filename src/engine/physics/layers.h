#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 object layers. Holds the built-in names (0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI") until the project settings name the rest.
class Layers {
public:
    static constexpr int kCount = 32;

    static void Set(int index, std::string_view name);
    // Empty for a layer without a name or out of range.
    static const std::string& Name(int index);
    // The layer of that name, or -1.
    static int Find(std::string_view name);
    // Whether colliders on the two layers can touch; every pair can until told otherwise.
    static void SetCollision(int a, int b, bool isTouching);
    static bool Collide(int a, int b);
    // Bit n set: layer n can touch `layer`. Every bit for a layer out of range.
    static uint32_t CollisionMask(int layer);
    // Back to the built-in names only, every pair touching.
    static void Reset();
};

// Layer masks for ray casts: bit n stands for layer n.
struct LayerMask {
    static int NameToLayer(std::string_view name) { return Layers::Find(name); }
    static const std::string& LayerToName(int layer) { return Layers::Name(layer); }
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine
