/*
 * Keeps the process-wide table behind handles: constructing an Object claims a slot, destroying it
 * frees the slot under a new generation, and Resolve answers only when both numbers still match.
 */
#include "engine/object.h"

#include <vector>

namespace engine {
namespace {

struct SlotEntry {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// The table is only touched from the main thread, like every scene object.
struct SlotTable {
    std::vector<SlotEntry> entries;
    std::vector<uint32_t> freeSlots;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    if (table.freeSlots.empty()) {
        slot_ = static_cast<uint32_t>(table.entries.size());
        table.entries.push_back({});
    } else {
        // A reused slot keeps the generation its last owner's destructor left. If an object in
        // slot 3 had generation 1, the next one there gets 2, and a handle holding 3 and 1 still
        // resolves to null.
        slot_ = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    SlotEntry& entry = table.entries[slot_];
    entry.object = this;
    generation_ = entry.generation;
}

Object::~Object() {
    SlotTable& table = Table();
    SlotEntry& entry = table.entries[slot_];
    entry.object = nullptr;
    // Generation 0 is reserved for empty handles.
    entry.generation = entry.generation + 1 == 0 ? 1 : entry.generation + 1;
    table.freeSlots.push_back(slot_);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    const SlotTable& table = Table();
    if (slot >= table.entries.size()) return nullptr;
    const SlotEntry& entry = table.entries[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

}  // namespace engine
