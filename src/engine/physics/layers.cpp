/*
 * Keeps two tables shared by the whole process, the layer names and one 32-bit collision mask per
 * layer, each built on first use. Setters ignore an index out of range, while lookups answer it
 * with an empty name or a full mask. Each collision change is written to both layers of the pair,
 * which keeps the masks symmetric.
 */
#include "engine/physics/layers.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using LayerTable = std::array<std::string, Layers::kCount>;

LayerTable BuiltIn() {
    LayerTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

LayerTable& Table() {
    static LayerTable names = BuiltIn();
    return names;
}

using CollisionTable = std::array<uint32_t, Layers::kCount>;

CollisionTable& Collisions() {
    static CollisionTable masks = [] {
        CollisionTable all;
        all.fill(UINT32_MAX);
        return all;
    }();
    return masks;
}

bool InRange(int index) {
    return index >= 0 && index < Layers::kCount;
}

}  // namespace

void Layers::Set(int index, std::string_view name) {
    if (InRange(index)) Table()[static_cast<std::size_t>(index)] = std::string(name);
}

const std::string& Layers::Name(int index) {
    static const std::string none;
    return InRange(index) ? Table()[static_cast<std::size_t>(index)] : none;
}

int Layers::Find(std::string_view name) {
    // Unnamed layers hold empty strings, so a search for one would return the first unnamed layer.
    if (name.empty()) return -1;
    const LayerTable& names = Table();
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void Layers::SetCollision(int a, int b, bool isTouching) {
    if (!InRange(a) || !InRange(b)) return;
    CollisionTable& masks = Collisions();
    // Turning off layers 0 and 4 clears bit 4 in mask 0 and bit 0 in mask 4.
    auto set = [&](int layer, int other) {
        uint32_t& mask = masks[static_cast<std::size_t>(layer)];
        uint32_t bit = 1u << other;
        mask = isTouching ? mask | bit : mask & ~bit;
    };
    set(a, b);
    set(b, a);
}

bool Layers::Collide(int a, int b) {
    // The range of b is tested first because a shift by a negative count or by 32 and more is
    // undefined.
    return !InRange(b) || (CollisionMask(a) >> b & 1u) != 0;
}

uint32_t Layers::CollisionMask(int layer) {
    return InRange(layer) ? Collisions()[static_cast<std::size_t>(layer)] : UINT32_MAX;
}

void Layers::Reset() {
    Table() = BuiltIn();
    Collisions().fill(UINT32_MAX);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = Layers::Find(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    // With the built-in names, "Default" and "Water" give 1 | 16 = 17; layer 31 makes the result
    // negative.
    return static_cast<int>(mask);
}

}  // namespace engine
