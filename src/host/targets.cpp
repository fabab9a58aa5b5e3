/*
 * Turns target names and slot numbers into the game objects they refer to. One walk of the scene
 * fills an index with the first level root, the gear buttons and one object per button class name,
 * and the lookups here start from that index instead of walking again. Lookups by name try the
 * manager's fields before the button classes, while lookups by number go through the level root
 * and explain a null result in `error`. The index holds borrowed pointers into the world and owns
 * none of the objects.
 */
#include "host/targets.h"

#include <vector>

#include "engine/type_name.h"
#include "engine/ui/selectable.h"
#include "game/level_helper.h"
#include "host/game_snapshot.h"
#include "ui/buttons/gear_button.h"
#include "ui/ui_manager.h"

namespace host {
namespace {

using Manager = Spindrel::Managers::UIManager;

// A UIManager field that refers to something on the screen, by its name.
struct UiField {
    const char* name;
    // A plain function pointer: the lambdas in the table capture nothing, and the manager is
    // handed in at the time of the lookup.
    engine::GameObject* (*find)(const Manager& ui);
};

// For handles to components. The handle is tested first, so an empty one gives null instead of
// being dereferenced.
template <class T>
engine::GameObject* ObjectOf(const engine::Handle<T>& handle) {
    return handle ? &handle->gameObject() : nullptr;
}

// A handle that already refers to a game object needs no step through a component. Being no
// template, this overload wins over the one above for that type.
engine::GameObject* ObjectOf(const engine::Handle<engine::GameObject>& handle) {
    return handle.Get();
}

// Every on-screen field of the manager; a feature with fields of its own adds a line per field.
const std::vector<UiField>& UiFields() {
    // Built on the first call and shared by later ones. The table holds ways to read the fields,
    // not the objects, so it stays right when the manager's handles change.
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

// Null has three causes: no manager, an unknown name, or a known field whose handle is empty.
// FindUiObject treats them alike and goes on to the button classes.
engine::GameObject* FindField(const std::string& name, const Manager* ui) {
    if (!ui) return nullptr;
    for (const UiField& field : UiFields()) {
        if (field.name == name) return field.find(*ui);
    }
    return nullptr;
}

// Writes `error` only when there is no level, so a caller can return null at once with the reason
// already set.
const Spindrel::LevelHelper* FindLevel(const TargetIndex& targets, std::string& error) {
    if (!targets.level) error = "the game has no level root now";
    return targets.level;
}

// The first object under a name is kept and later ones are dropped, so the order of the calls
// decides. This also absorbs the second call for a class whose short and full names are equal. The
// name is stored as a view, so its text has to outlive the index.
void AddButton(TargetIndex& index, std::string_view name, engine::GameObject* object) {
    if (index.ButtonOfClass(name)) return;
    index.buttons.emplace_back(name, object);
}

template <class Entry>
bool CheckIndex(int index, const std::vector<Entry>& entries, const char* what,
                std::string& error) {
    if (index < static_cast<int>(entries.size())) return true;
    // With 3 entries, index 3 is refused and the text gives the range as "0 to 2".
    error = "the board has " + std::to_string(entries.size()) + " " + what + " (0 to " +
            std::to_string(static_cast<int>(entries.size()) - 1) + ")";
    return false;
}

}  // namespace

// Components in scene order; a button counts under the first component class that names it.
TargetIndex TargetIndex::Take(engine::World& world, int currentLevel) {
    TargetIndex index;
    index.currentLevel = currentLevel;
    constexpr std::string_view kLevel = engine::TypeName<Spindrel::LevelHelper>();
    constexpr std::string_view kGearButton = engine::TypeName<Spindrel::UI::GearButton>();
    for (engine::Component* component : world.FindObjectsOfType<engine::Component>()) {
        const std::string_view type = component->TypeName();  // cheaper than a cast each
        // Names are compared exactly, so an object of a derived class with its own name does not
        // count as the level root. The match is also what justifies the static_cast.
        if (type == kLevel && !index.level) {
            index.level = static_cast<const Spindrel::LevelHelper*>(component);
        }
        if (type == kGearButton) {
            index.gearButtons.push_back(static_cast<const Spindrel::UI::GearButton*>(component));
        }
        // The question goes to the component's object, so every component that shares an object
        // with a Selectable is indexed. That is how a button can be found by the class of another
        // component on it.
        if (!component->GetComponent<engine::Selectable>()) continue;
        // Entered under both spellings, so a target may give the class with or without its
        // qualifiers.
        AddButton(index, type, &component->gameObject());
        AddButton(index, engine::ShortTypeName(type), &component->gameObject());
    }
    // Looked up apart from the walk, since the manager is wanted even while it is inactive.
    index.ui = world.FindObjectOfType<Manager>(true);
    return index;
}

// AddButton keeps the names unique, so the first match is the only one.
engine::GameObject* TargetIndex::ButtonOfClass(std::string_view name) const {
    for (const auto& [type, object] : buttons) {
        if (type == name) return object;
    }
    return nullptr;
}

// Has no error text of its own: null is all the caller learns, and it has to word the failure
// itself.
engine::GameObject* FindUiObject(const std::string& name, const TargetIndex& index) {
    if (engine::GameObject* field = FindField(name, index.ui)) return field;
    return index.ButtonOfClass(name);
}

// Null comes with one of three reasons: no level root, an index past the end of the list, or an
// empty holder handle. The `||` matters, since the list may be read only once the level is known
// to exist.
engine::GameObject* FindSlotObject(int index, const TargetIndex& targets, std::string& error) {
    const Spindrel::LevelHelper* level = FindLevel(targets, error);
    if (!level || !CheckIndex(index, level->gearParents, "in-game slots", error)) return nullptr;
    engine::GameObject* holder = level->gearParents[index].Get();
    if (!holder) error = "the holder of that slot is gone";
    return holder;
}

engine::GameObject* FindPlaceObject(int index, const TargetIndex& targets, std::string& error) {
    const Spindrel::LevelHelper* level = FindLevel(targets, error);
    if (!level) return nullptr;
    // Only board 2 has a list of its own here; any other number reads the first board's places.
    bool isSecondBoard = targets.currentLevel == 2;
    const auto& places = isSecondBoard ? level->gearPlaceParentsLv2 : level->gearPlaceParents;
    if (!CheckIndex(index, places, "waiting slots", error)) return nullptr;
    const Spindrel::GearPlace* place = places[index].Get();
    // Two handles deep: the place or its gearParent may be empty, and both cases end in the same
    // error.
    engine::GameObject* holder = place ? place->gearParent.Get() : nullptr;
    if (!holder) error = "the holder of that waiting slot is gone";
    return holder;
}

}  // namespace host
