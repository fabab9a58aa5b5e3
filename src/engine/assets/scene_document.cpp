/*
 * Turns a parsed scene document into the list of objects to build. A document without "base"
 * yields its own list. One with a base gets a copy of the base file's list, taken from a cache of
 * parsed files, and its overrides then change that copy in the order written. Each override finds
 * its object by path, may step on to one of its components, and patches the values found there.
 * Problems are thrown as AssetError, worded with the label and key of the file at fault.
 */
#include "engine/assets/scene_document.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_error.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/load_context.h"
#include "engine/assets/template.h"
#include "engine/assets/template_files.h"
#include "engine/assets/template_reader.h"

namespace engine {
namespace {

using nlohmann::json;

// The text is kept beside its parse so that a later read of the file can be compared with it.
struct ParsedFile {
    std::string text;
    json doc;
};

std::string SceneFile(std::string_view sceneName) {
    return "scenes/" + std::string(sceneName) + ".json";
}

const json& ObjectList(const TemplateReader& reader) {
    // Has comes first because at() on a missing key would throw the library's own exception
    // instead of an AssetError with a place.
    if (!reader.Has("objects") || !reader.Raw().at("objects").is_array()) {
        reader.Fail("objects", "expected a list of objects");
    }
    return reader.Raw().at("objects");
}

// The one entry of `list` with the given name; null when there is none.
json* EntryNamed(json& list, std::string_view name, std::string_view nameKey,
                 const TemplateReader& reader, std::string_view key) {
    json* found = nullptr;
    for (json& entry : list) {
        auto it = entry.is_object() ? entry.find(nameKey) : entry.end();
        // An entry that is not an object compares equal to its own end() here, so it is passed
        // over like one without a name.
        if (it == entry.end() || !it->is_string()) continue;
        // Component types go through the registry's name matching, while object names must be
        // spelt exactly alike.
        bool isMatch = nameKey == "type"
                           ? ComponentRegistry::NamesMatch(it->get_ref<const std::string&>(), name)
                           : it->get_ref<const std::string&>() == name;
        if (!isMatch) continue;
        // The scan goes on after a match to find a second one: a name that fits two entries is an
        // error, not a silent choice of the first. Duplicates that no override names go
        // unreported.
        if (found) reader.Fail(key, "the base has two entries named '" + std::string(name) + "'");
        found = &entry;
    }
    return found;
}

// Walks the path one name at a time. For "A/B" it finds "A" in the top list, goes on with "B" in
// the children of "A", and returns that entry because no slash is left.
json& ObjectAt(json& objects, const std::string& path, const TemplateReader& reader) {
    json* list = &objects;
    json* object = nullptr;
    std::string_view rest = path;
    while (true) {
        std::size_t slash = rest.find('/');
        std::string_view name = rest.substr(0, slash);
        object = list ? EntryNamed(*list, name, "name", reader, "object") : nullptr;
        if (!object) reader.Fail("object", "the base has no object at '" + path + "'");
        if (slash == std::string_view::npos) return *object;
        rest.remove_prefix(slash + 1);
        auto children = object->find("children");
        // An object without a list of children gives null, which the next round reports as a path
        // that leads nowhere.
        list = children != object->end() && children->is_array() ? &*children : nullptr;
    }
}

// The library stores 1, -1 and 0.5 as three different number types, so numbers are compared as one
// kind. A null in the base can be replaced by null alone.
bool IsSameKind(const json& a, const json& b) {
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

// Changes `target` key by key; every key must already be there, holding a value of the same kind.
void Patch(json& target, const TemplateReader& values) {
    for (const auto& [key, value] : values.Raw().items()) {
        auto it = target.find(key);
        if (it == target.end()) values.Fail(key, "the base has no such key");
        if (!IsSameKind(*it, value)) {
            values.Fail(key, std::string("expected ") + it->type_name() + " as in the base");
        }
        // The kinds already agree, so the target is a record too. Patching {"size": {"x": 3}} onto
        // {"size": {"x": 1, "y": 2}} leaves y at 2, whereas a list is replaced as a whole.
        if (value.is_object()) {
            Patch(*it, values.Child(key));
        } else {
            *it = value;
        }
    }
}

void ApplyOverride(json& objects, const TemplateReader& entry) {
    entry.RequireKnownKeys({"object", "component", "values"});
    std::string path;
    entry.Read("object", path);
    // Read leaves the path empty when the key is absent, so a missing and an empty path both end
    // here.
    if (path.empty()) entry.Fail("object", "expected the path of an object of the base");
    json* target = &ObjectAt(objects, path, entry);
    if (entry.Has("component")) {
        std::string type;
        entry.Read("component", type);
        auto components = target->find("components");
        target = components != target->end() && components->is_array()
                     ? EntryNamed(*components, type, "type", entry, "component")
                     : nullptr;
        if (!target) entry.Fail("component", "'" + path + "' has no " + type + " in the base");
    }
    // Without "values" this is an empty record, and the override changes nothing once its target
    // has been found.
    TemplateReader values = entry.Child("values");
    // Patch would accept these keys, as a list is the same kind as a list, and swap out a whole
    // subtree. With "component" the check does not apply, since a component may have values under
    // such names.
    for (std::string_view structural : {"children", "components", "template"}) {
        if (!entry.Has("component") && values.Has(structural)) {
            values.Fail(structural, "overrides change values, not the tree");
        }
    }
    Patch(*target, values);
}

}  // namespace

const json& SceneFileJson(std::string_view sceneName) {
    static std::map<std::string, ParsedFile, std::less<>> parsed;
    const std::string relative = SceneFile(sceneName);
    const std::string label = AssetLabel(relative);
    std::string text;
    // The file is read on each call; a match with the kept text saves the parsing alone.
    if (!ReadAssetFile(relative, text)) throw AssetError(label + ": cannot read the file");
    // The root is part of the key, so the same scene name under another asset root gets its own
    // entry.
    const std::string key = TemplateLibrary::AssetRoot() + "/" + relative;
    auto it = parsed.find(key);
    if (it == parsed.end() || it->second.text != text) {
        // Parsing comes before the map is touched, so a text that fails to parse leaves the
        // earlier entry as it was.
        json doc = ParseAssetJson(text, label);
        // An entry for a changed file is overwritten in place: references returned earlier then
        // show the new document, and pointers to nodes inside the old one dangle. Copy whatever
        // must outlast the next call.
        it = parsed.insert_or_assign(key, ParsedFile{std::move(text), std::move(doc)}).first;
    }
    return it->second.doc;
}

json ResolveSceneObjects(const json& doc, const std::string& label) {
    // No object paths are resolved here, so the context has no root object and serves for its
    // label. It must outlive the readers, which refer to it.
    LoadContext context(label, static_cast<GameObject*>(nullptr));
    if (!doc.is_object()) throw AssetError(label + ": expected an object with \"objects\"");
    TemplateReader reader(doc, "", context);
    if (!reader.Has("base")) {
        // "overrides" without a base counts as an unknown key.
        reader.RequireKnownKeys({"objects"});
        return ObjectList(reader);
    }
    reader.RequireKnownKeys({"base", "overrides"});
    std::string baseName;
    reader.Read("base", baseName);
    if (!IsSafeAssetName(baseName)) reader.Fail("base", "expected the name of a scene file");
    const json* found = nullptr;
    try {
        found = &SceneFileJson(baseName);
    } catch (const AssetError& e) {
        // The failure is reported at this document's "base" key, with the base file's own error
        // text inside.
        reader.Fail("base", e.what());
    }
    const json& base = *found;
    // From here on, faults in the base's structure are labelled with the base file, not with the
    // scene built on it.
    const std::string baseLabel = AssetLabel(SceneFile(baseName));
    LoadContext baseContext(baseLabel, static_cast<GameObject*>(nullptr));
    if (!base.is_object()) throw AssetError(baseLabel + ": expected an object with \"objects\"");
    TemplateReader baseReader(base, "", baseContext);
    // Tested ahead of the known keys so that the error gives the reason. As bases go one level
    // deep, they cannot form a cycle.
    if (baseReader.Has("base")) baseReader.Fail("base", "a base scene has no base of its own");
    baseReader.RequireKnownKeys({"objects"});
    // This must be a copy: the overrides would otherwise change the cached parse and show up in
    // other scenes with the same base.
    json objects = ObjectList(baseReader);
    for (const TemplateReader& entry : reader.Items("overrides"))
        ApplyOverride(objects, entry);
    return objects;
}

// With the label "assets/scenes/B.json" and the base "A" this gives "assets/scenes/B.json (base
// assets/scenes/A.json)". A base that is not a string is left out here and is reported by
// ResolveSceneObjects.
std::string ResolvedSceneLabel(const json& doc, const std::string& label) {
    auto base = doc.is_object() ? doc.find("base") : doc.end();
    if (base == doc.end() || !base->is_string()) return label;
    return label + " (base " + AssetLabel(SceneFile(base->get<std::string>())) + ")";
}

}  // namespace engine
