#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/type_name.h"

namespace engine {

// Every component type that scene and template files may name. Files name a type by its short
// class name ("ScoreManager"); the full name works too ("Spindrel::Managers::ScoreManager").
// A short name that two namespaces register is ambiguous and needs the full name.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static void Register(std::string_view fullName, Factory factory);
    // Null for a name nobody registered or an ambiguous short name; `whyNot`, when given, then
    // says which.
    static Factory Find(std::string_view name, std::string* whyNot = nullptr);
    // Full names, sorted.
    static std::vector<std::string> Names();
    // Whether two type names, each short or full, can name the same type: "LevelHelper" and
    // "Spindrel::LevelHelper" can, two different full names cannot.
    static bool NamesMatch(std::string_view a, std::string_view b);
};

namespace detail {
template <class T>
struct ComponentRegistration {
    ComponentRegistration() {
        ComponentRegistry::Register(TypeName<T>(),
                                    [] { return std::unique_ptr<Component>(new T()); });
    }
};
}  // namespace detail

}  // namespace engine

#define SPINDREL_CONCAT_INNER(a, b) a##b
#define SPINDREL_CONCAT(a, b) SPINDREL_CONCAT_INNER(a, b)

// Registers a component type for scene files; put it in the type's .cpp file, at namespace
// scope. Programs link every object file (src/CMakeLists.txt), so the registration stays.
#define SPINDREL_REGISTER_COMPONENT(Type)                                       \
    static const ::engine::detail::ComponentRegistration<Type> SPINDREL_CONCAT( \
        spindrelRegistration_, __COUNTER__){};
