/*
 * Maps component type names to factories through two shared tables: one from full name to factory,
 * one from short name to the full names that share it. Register fills both, and Find tries the
 * full name before the short one. NamesMatch compares spellings alone and consults neither table.
 */
#include "engine/assets/component_registry.h"

#include <map>

namespace engine {
namespace {

struct Tables {
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, ComponentRegistry::Factory, std::less<>> byFullName;
    std::map<std::string, std::vector<std::string>, std::less<>> fullNamesByShortName;
};

// Built on first use: registrations run during static initialisation, in no fixed order.
Tables& GetTables() {
    static Tables tables;
    return tables;
}

}  // namespace

void ComponentRegistry::Register(std::string_view fullName, Factory factory) {
    Tables& tables = GetTables();
    // The first factory registered under a full name wins; returning here also keeps that name
    // from being listed twice, which would make its short name ambiguous.
    if (!tables.byFullName.emplace(std::string(fullName), factory).second) return;
    tables.fullNamesByShortName[std::string(ShortTypeName(fullName))].emplace_back(fullName);
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name, std::string* whyNot) {
    const Tables& tables = GetTables();
    if (auto it = tables.byFullName.find(name); it != tables.byFullName.end()) return it->second;
    auto shortIt = tables.fullNamesByShortName.find(name);
    if (shortIt != tables.fullNamesByShortName.end() && shortIt->second.size() == 1) {
        // Dereferenced unchecked, since Register lists a full name only after adding it to
        // byFullName.
        return tables.byFullName.find(shortIt->second.front())->second;
    }
    if (whyNot) {
        if (shortIt == tables.fullNamesByShortName.end()) {
            *whyNot = "unknown component type '" + std::string(name) + "'";
        } else {
            *whyNot = "component type '" + std::string(name) + "' is ambiguous:";
            for (const std::string& full : shortIt->second) {
                *whyNot += (full == shortIt->second.front() ? " " : ", ") + full;
            }
        }
    }
    return nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : GetTables().byFullName)
        names.push_back(name);
    return names;
}

bool ComponentRegistry::NamesMatch(std::string_view a, std::string_view b) {
    if (a == b) return true;
    bool isAShort = a.find("::") == std::string_view::npos;
    bool isBShort = b.find("::") == std::string_view::npos;
    return (isAShort && a == ShortTypeName(b)) || (isBShort && b == ShortTypeName(a));
}

}  // namespace engine
