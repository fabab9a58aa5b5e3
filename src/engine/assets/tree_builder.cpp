/*
 * Turns parsed JSON nodes into game objects and components, and fills the components with their
 * values in a separate step. BuildObject hands each node to BuildPlain or BuildInstance, which
 * come back to it for children and for a template's root, so depth_ and expanding_ follow the
 * whole recursion. BuildComponent and QueueOverrides only append to loads_; LoadComponents, called
 * once building is done, works through that list in order. The queued entries hold plain pointers
 * to components, JSON values and contexts, so all of these must outlive that call.
 */
#include "engine/assets/tree_builder.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/project_names.h"
#include "engine/assets/template.h"
#include "engine/assets/template_files.h"
#include "engine/assets/template_reader.h"
#include "engine/physics/layers.h"
#include "engine/scene.h"

namespace engine {
namespace {

using nlohmann::json;

// Deep enough for any real file, shallow enough that hostile input cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// An empty `where` drops the middle part: label "level" and place "children[2]" give "level:
// children[2]: objects nest too deeply", and at a file's root just "level: objects nest too
// deeply".
[[noreturn]] void FailHere(const LoadContext& context, const std::string& where,
                           std::string_view what) {
    throw AssetError(context.label() + ": " + (where.empty() ? "" : where + ": ") +
                     std::string(what));
}

std::string Join(const std::string& where, std::string_view part) {
    return where.empty() ? std::string(part) : where + " > " + std::string(part);
}

// "children[2] (Slots)": an entry of a list, with the name it gives, for error texts.
std::string EntryPlace(std::string_view list, std::size_t index, const json& entry,
                       std::string_view nameKey) {
    std::string place = std::string(list) + "[" + std::to_string(index) + "]";
    if (!entry.is_object()) return place;
    auto name = entry.find(nameKey);
    // An object entry without its own name is shown by the template it copies. Component lists ask
    // for "type", so this does not touch them.
    if (name == entry.end() && nameKey == "name") name = entry.find("template");
    if (name != entry.end() && name->is_string()) place += " (" + name->get<std::string>() + ")";
    return place;
}

// An absent list reads as an empty one, so callers can loop without a check. The result is a
// reference into the reader's JSON, not a copy, which matters because loads_ keeps addresses of
// the entries.
const json& ListAt(const TemplateReader& reader, std::string_view key) {
    static const json kEmpty = json::array();
    if (!reader.Has(key)) return kEmpty;
    const json& list = reader.Raw().find(key).value();
    if (!list.is_array()) reader.Fail(key, "expected a list");
    return list;
}

void ReadPlacement(const TemplateReader& reader, Transform& transform) {
    reader.Read("position", transform.localPosition);
    // The quaternion is replaced only when the node gives angles; otherwise a default Vec3 would
    // wipe out the rotation that a template copy already has.
    if (reader.Has("rotation")) {
        Vec3 euler;
        reader.Read("rotation", euler);
        transform.localRotation = Quat::Euler(euler);
    }
    reader.Read("scale", transform.localScale);
}

void ReadTagAndLayer(const TemplateReader& reader, GameObject& object) {
    reader.Read("tag", object.tag);
    if (!TagNames::IsKnown(object.tag)) reader.Fail("tag", "unknown tag '" + object.tag + "'");
    if (!reader.Has("layer")) return;
    const json& layer = reader.Raw().find("layer").value();
    // Starts below the valid range, so a number that was never filled in fails the check below.
    // The object's layer is written only once the value has passed.
    int number = -1;
    if (layer.is_string()) {
        number = Layers::Find(layer.get_ref<const std::string&>());
        if (number < 0) reader.Fail("layer", "unknown layer '" + layer.get<std::string>() + "'");
    } else {
        reader.Read("layer", number);
        if (number < 0 || number >= Layers::kCount) {
            reader.Fail("layer", "expected a layer name or a number 0..31");
        }
    }
    object.layer = number;
}

// Starts from the object's present flag, so a template copy keeps the template's state unless the
// node says otherwise. SetActive also carries a change down to children that already exist.
void ReadActive(const TemplateReader& reader, GameObject& object) {
    bool isActive = object.activeSelf();
    reader.Read("active", isActive);
    object.SetActive(isActive);
}

// The first match in attach order wins, so with two components of one type an override goes to the
// earlier one.
Component* FindComponent(const GameObject& object, std::string_view type) {
    for (const auto& component : object.components()) {
        if (ComponentRegistry::NamesMatch(component->TypeName(), type)) return component.get();
    }
    return nullptr;
}

}  // namespace

GameObject* TreeBuilder::Create(std::string name, GameObject* parent) {
    GameObject* object = scene_.CreateObject(std::move(name), parent);
    // With a null base this matches objects without a parent. The object is recorded before the
    // rest of its node is read, so tops() lists it even if a later step throws.
    if (parent == base_) tops_.push_back(object);
    return object;
}

GameObject* TreeBuilder::BuildObject(const json& node, GameObject* parent, const std::string& where,
                                     LoadContext& context) {
    if (!node.is_object()) FailHere(context, where, "expected an object");
    // Depths 0 to 63 pass and the 65th nested call fails. A template copy takes two levels: one
    // for the node that asks for it and one for the template's root.
    if (depth_ >= kMaxDepth) FailHere(context, where, "objects nest too deeply");
    ++depth_;
    GameObject* object = node.contains("template") ? BuildInstance(node, parent, where, context)
                                                   : BuildPlain(node, parent, where, context);
    --depth_;
    return object;
}

GameObject* TreeBuilder::BuildPlain(const json& node, GameObject* parent, const std::string& where,
                                    LoadContext& context) {
    TemplateReader reader(node, where, context);
    reader.RequireKnownKeys({"name", "tag", "layer", "active", "position", "rotation", "scale",
                             "components", "children"});
    std::string name = "GameObject";
    reader.Read("name", name);
    GameObject* object = Create(std::move(name), parent);
    ReadPlacement(reader, object->transform());
    ReadTagAndLayer(reader, *object);
    ReadActive(reader, *object);

    // Components come before children, so loads_ holds an object's own components ahead of those
    // of its descendants.
    const json& components = ListAt(reader, "components");
    for (std::size_t i = 0; i < components.size(); ++i) {
        std::string place = Join(where, EntryPlace("components", i, components[i], "type"));
        BuildComponent(components[i], *object, place, context);
    }
    BuildObjects(ListAt(reader, "children"), "children", object, where, context);
    return object;
}

void TreeBuilder::BuildObjects(const json& list, std::string_view listName, GameObject* parent,
                               const std::string& where, LoadContext& context) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string place = Join(where, EntryPlace(listName, i, list[i], "name"));
        BuildObject(list[i], parent, place, context);
    }
}

void TreeBuilder::BuildComponent(const json& node, GameObject& object, const std::string& where,
                                 LoadContext& context) {
    if (!node.is_object()) FailHere(context, where, "expected an object");
    TemplateReader reader(node, where, context);
    // Stays empty when no type is read, so a missing name and an empty one end in the same error.
    std::string type;
    reader.Read("type", type);
    if (type.empty()) reader.Fail("type", "expected a component type name");
    std::string whyNot;
    ComponentRegistry::Factory factory = ComponentRegistry::Find(type, &whyNot);
    if (!factory) reader.Fail("type", whyNot);
    bool isEnabled = true;
    reader.Read("enabled", isEnabled);

    // The component joins the object with its built-in values and its enabled flag; the rest waits
    // in loads_. The entry copies `where` but only points at `node` and `context`.
    Component* component = object.AddComponent(factory());
    component->SetEnabled(isEnabled);
    loads_.push_back({component, &node, where, &context});
}

GameObject* TreeBuilder::BuildInstance(const json& node, GameObject* parent,
                                       const std::string& where, LoadContext& context) {
    TemplateReader reader(node, where, context);
    // Tag, layer, components and children are not accepted here: a copy takes them from its
    // template, and component values are changed through "overrides".
    reader.RequireKnownKeys(
        {"template", "name", "active", "position", "rotation", "scale", "overrides"});
    std::string name;
    reader.Read("template", name);
    std::string whyNot;
    const Template* asset = LoadTemplate(name, whyNot);
    if (!asset) reader.Fail("template", whyNot);
    // Templates are compared by address, so LoadTemplate has to give the same object for the same
    // asset. If A holds B and B holds A, expanding_ is [A, B] when A turns up again, and that
    // fails. Two copies side by side are fine, as each is popped when finished.
    if (std::find(expanding_.begin(), expanding_.end(), asset) != expanding_.end()) {
        reader.Fail("template", "template '" + name + "' contains itself");
    }

    std::string label = context.label() + ": " + Join(where, asset->file());
    GameObject* root = BuildTemplate(*asset, parent, std::move(label));
    // The node's own settings go on after the template's tree is built, so they win over those of
    // the template's root.
    reader.Read("name", root->name);
    ReadPlacement(reader, root->transform());
    ReadActive(reader, *root);
    if (reader.Has("overrides")) QueueOverrides(node.at("overrides"), *root, where, context);
    return root;
}

GameObject* TreeBuilder::BuildTemplate(const Template& asset, GameObject* parent,
                                       std::string label) {
    // A deque keeps references to its elements valid while nested templates append more; `context`
    // and the pointers in loads_ depend on that.
    LoadContext& context = contexts_.emplace_back(std::move(label), nullptr);
    expanding_.push_back(&asset);
    GameObject* root = BuildObject(asset.root(), parent, "", context);
    expanding_.pop_back();
    // A root that is itself a template copy already got its name from the inner build. Only a root
    // with neither key takes the asset's name, in place of the default "GameObject".
    bool isNamed = asset.root().contains("name") || asset.root().contains("template");
    if (!isNamed) root->name = asset.name();
    // The root exists only now, but still before LoadComponents runs, so each Load sees a context
    // with its root set.
    context.SetRoot(root);
    return root;
}

// Override values are read after the template's own, with references from the file that
// holds the override.
void TreeBuilder::QueueOverrides(const json& overrides, GameObject& root, const std::string& where,
                                 LoadContext& context) {
    std::string place = Join(where, "'overrides'");
    if (!overrides.is_object()) FailHere(context, place, "expected a record of object paths");
    // Used only to look up paths inside the new copy. Errors and queued loads use `context`, so
    // this one may end with the function.
    LoadContext copy("", &root);
    for (const auto& byPath : overrides.items()) {
        std::string pathPlace = place + "['" + byPath.key() + "']";
        GameObject* target = copy.Find(byPath.key());
        if (!target) FailHere(context, pathPlace, "the template has no object at this path");
        if (!byPath.value().is_object()) {
            FailHere(context, pathPlace, "expected a record of component types");
        }
        for (const auto& byType : byPath.value().items()) {
            std::string typePlace = Join(pathPlace, byType.key());
            Component* component = FindComponent(*target, byType.key());
            if (!component) FailHere(context, typePlace, "the object has no such component");
            if (!byType.value().is_object()) FailHere(context, typePlace, "expected a record");
            loads_.push_back({component, &byType.value(), typePlace, &context});
        }
    }
}

// A component with overrides gets Load more than once: first with its template's values, then with
// each override record. An AssetError passes through unchanged, while other standard exceptions
// are turned into one that names the component's place.
void TreeBuilder::LoadComponents() {
    for (const PendingLoad& load : loads_) {
        TemplateReader reader(*load.values, load.where, *load.context);
        try {
            load.component->Load(reader);
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& e) {
            FailHere(*load.context, load.where, e.what());
        }
    }
}

}  // namespace engine
