/*
 * Resolves names and indexes to game objects in the running world. A name is looked up first among
 * the UI manager's fields and then among the classes of components that sit with a button; an
 * index picks a holder from the level's lists of slots. Each search starts afresh from the world
 * and keeps no result between calls. A null result means nothing was found, and the two index
 * searches also explain it in `error`.
 */
#include "sim/targets.h"

#include <vector>

#include "engine/type_name.h"
#include "engine/ui/selectable.h"
#include "game/level_helper.h"
#include "sim/game_snapshot.h"
#include "ui/ui_manager.h"

namespace sim {
namespace {

using Manager = Spindrel::Managers::UIManager;

// A UIManager field that refers to something on the screen, by its name.
struct UiField {
    const char* name;
    // Takes the manager as an argument, so the static table holds no pointer into a world and can
    // serve one after another.
    engine::GameObject* (*find)(const Manager& ui);
};

// For handles to components: the result is the object that carries the component, or null when the
// handle is empty.
template <class T>
engine::GameObject* ObjectOf(const engine::Handle<T>& handle) {
    return handle ? &handle->gameObject() : nullptr;
}

// Overload resolution prefers this plain function to the template when the handle refers to an
// object itself, so fields of both kinds can be listed in the same way.
engine::GameObject* ObjectOf(const engine::Handle<engine::GameObject>& handle) {
    return handle.Get();
}

// Every on-screen field of the manager; a feature with fields of its own adds a line per field.
const std::vector<UiField>& UiFields() {
    static const std::vector<UiField> fields = {
        {"mainGear", [](const Manager& ui) { return ObjectOf(ui.mainGear); }},
        {"mainGearLv2", [](const Manager& ui) { return ObjectOf(ui.mainGearLv2); }},
        {"gearButton", [](const Manager& ui) { return ObjectOf(ui.gearButton); }},
        {"gearButtonLv2", [](const Manager& ui) { return ObjectOf(ui.gearButtonLv2); }},
        {"gearButtonSc", [](const Manager& ui) { return ObjectOf(ui.gearButtonSc); }},
        {"gearButtonLv2Sc", [](const Manager& ui) { return ObjectOf(ui.gearButtonLv2Sc); }},
        {"freeGearButton", [](const Manager& ui) { return ObjectOf(ui.freeGearButton); }},
        {"freeGearButtonLv2", [](const Manager& ui) { return ObjectOf(ui.freeGearButtonLv2); }},
        {"incomeButton", [](const Manager& ui) { return ObjectOf(ui.incomeButton); }},
        {"gearSpeedButton", [](const Manager& ui) { return ObjectOf(ui.gearSpeedButton); }},
        {"offlineEarningButton",
         [](const Manager& ui) { return ObjectOf(ui.offlineEarningButton); }},
        {"incomeFreeButton", [](const Manager& ui) { return ObjectOf(ui.incomeFreeButton); }},
        {"gearSpeedFreeButton", [](const Manager& ui) { return ObjectOf(ui.gearSpeedFreeButton); }},
        {"offlineEarningFreeButton",
         [](const Manager& ui) { return ObjectOf(ui.offlineEarningFreeButton); }},
        {"upButton", [](const Manager& ui) { return ObjectOf(ui.upButton); }},
        {"upMenu", [](const Manager& ui) { return ObjectOf(ui.upMenu); }},
        {"autoClickerButtonLevel1",
         [](const Manager& ui) { return ObjectOf(ui.autoClickerButtonLevel1); }},
        {"autoClickerButtonLevel2",
         [](const Manager& ui) { return ObjectOf(ui.autoClickerButtonLevel2); }},
        {"x2IncomeButtonLevel1",
         [](const Manager& ui) { return ObjectOf(ui.x2IncomeButtonLevel1); }},
        {"x2IncomeButtonLevel2",
         [](const Manager& ui) { return ObjectOf(ui.x2IncomeButtonLevel2); }},
        {"nextLevelButton", [](const Manager& ui) { return ObjectOf(ui.nextLevelButton); }},
        {"firstLevelButton", [](const Manager& ui) { return ObjectOf(ui.firstLevelButton); }},
        {"fakeNextLevelButton", [](const Manager& ui) { return ObjectOf(ui.fakeNextLevelButton); }},
        {"gearOfferPopUp", [](const Manager& ui) { return ObjectOf(ui.gearOfferPopUp); }},
        {"incomeOfferPopUp", [](const Manager& ui) { return ObjectOf(ui.incomeOfferPopUp); }},
        {"autoClickerOfferPopUp",
         [](const Manager& ui) { return ObjectOf(ui.autoClickerOfferPopUp); }},
        {"settingsParent", [](const Manager& ui) { return ObjectOf(ui.settingsParent); }},
        {"offlineEarningParent",
         [](const Manager& ui) { return ObjectOf(ui.offlineEarningParent); }},
        {"handUI", [](const Manager& ui) { return ObjectOf(ui.handUI); }},
        {"buyParent", [](const Manager& ui) { return ObjectOf(ui.buyParent); }},
        {"clickParent", [](const Manager& ui) { return ObjectOf(ui.clickParent); }},
        {"mergeParent", [](const Manager& ui) { return ObjectOf(ui.mergeParent); }},
    };
    return fields;
}

engine::GameObject* FindField(const std::string& name, engine::World& world) {
    const Manager* ui = world.FindObjectOfType<Manager>(true);
    if (!ui) return nullptr;
    for (const UiField& field : UiFields()) {
        // The name may be known while its reference is empty; the result is then null, and
        // FindUiObject goes on to search by class.
        if (field.name == name) return field.find(*ui);
    }
    return nullptr;
}

// The first active button (in scene order) on an object with a component of that class,
// named with or without its namespaces.
engine::GameObject* FindButtonOfClass(const std::string& name, engine::World& world) {
    for (engine::Component* component : world.FindObjectsOfType<engine::Component>()) {
        std::string_view type = component->TypeName();
        // A caller can give the full type name, or the short one when it is enough to tell the
        // class.
        if (type != name && engine::ShortTypeName(type) != name) continue;
        // The class named need not be the button itself: it is enough that the same object has a
        // Selectable. A match without one is passed over and the search continues.
        if (component->GetComponent<engine::Selectable>()) return &component->gameObject();
    }
    return nullptr;
}

const Spindrel::LevelHelper* FindLevel(engine::World& world, std::string& error) {
    const auto* level = world.FindObjectOfType<Spindrel::LevelHelper>();
    if (!level) error = "the game has no level root now";
    return level;
}

// A template because the slot lists hold different entry types; only their size matters here.
template <class Entry>
bool CheckIndex(int index, const std::vector<Entry>& entries, const char* what,
                std::string& error) {
    if (index < static_cast<int>(entries.size())) return true;
    // With 6 entries and "in-game slots" this reads "the board has 6 in-game slots (0 to 5)".
    error = "the board has " + std::to_string(entries.size()) + " " + what + " (0 to " +
            std::to_string(static_cast<int>(entries.size()) - 1) + ")";
    return false;
}

}  // namespace

engine::GameObject* FindUiObject(const std::string& name, engine::World& world) {
    // Fields win over classes, so a field name gives the same object whatever components are in
    // the scene.
    if (engine::GameObject* field = FindField(name, world)) return field;
    return FindButtonOfClass(name, world);
}

engine::GameObject* FindSlotObject(int index, engine::World& world, std::string& error) {
    const Spindrel::LevelHelper* level = FindLevel(world, error);
    // The level is tested first because the index check reads its list. Whichever test fails has
    // already set `error`.
    if (!level || !CheckIndex(index, level->gearParents, "in-game slots", error)) return nullptr;
    engine::GameObject* holder = level->gearParents[index].Get();
    if (!holder) error = "the holder of that slot is gone";
    return holder;
}

engine::GameObject* FindPlaceObject(int index, engine::World& world, std::string& error) {
    const Spindrel::LevelHelper* level = FindLevel(world, error);
    if (!level) return nullptr;
    // The level is read anew on each call, so the same index follows the player to the other
    // board. A value other than 2 selects the first board's list.
    bool isSecondBoard = TakeSnapshot(world).currentLevel == 2;
    const auto& places = isSecondBoard ? level->gearPlaceParentsLv2 : level->gearPlaceParents;
    if (!CheckIndex(index, places, "waiting slots", error)) return nullptr;
    const Spindrel::GearPlace* place = places[index].Get();
    // Either link can be missing, the place or the holder it refers to; both cases end in the same
    // message.
    engine::GameObject* holder = place ? place->gearParent.Get() : nullptr;
    if (!holder) error = "the holder of that waiting slot is gone";
    return holder;
}

}  // namespace sim
