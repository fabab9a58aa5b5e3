#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/assets/template_reader.h"

namespace engine {

// Reads an enum written by name; `names` lists the names in the enum's order.
template <class E, std::size_t N>
void ReadEnum(const TemplateReader& values, std::string_view key, E& out,
              const std::array<std::string_view, N>& names) {
    if (!values.Has(key)) return;
    std::string name;
    values.Read(key, name);
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            out = static_cast<E>(i);
            return;
        }
    }
    values.Fail(key, "unknown value '" + name + "'");
}

}  // namespace engine
