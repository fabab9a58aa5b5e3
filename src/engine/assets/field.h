#pragma once

#include <string_view>

namespace engine {

class TemplateReader;

// One template value of a component: its key and how it is read into the component. A component
// lists its fields once, in a table, and both the check of unknown keys and the reading go by it
// (engine/assets/fields.h).
template <class C>
struct Field {
    std::string_view key;
    void (*read)(const TemplateReader& values, std::string_view key, C& target);
};

}  // namespace engine
