#pragma once

#include <string_view>

#include "engine/assets/field.h"
#include "engine/assets/template_reader.h"

namespace engine {

// Table entries for the fields of C.
template <class C>
struct Fields {
    // A member read by TemplateReader::Read.
    template <auto Member>
    static constexpr Field<C> Value(std::string_view key) {
        return {key, [](const TemplateReader& values, std::string_view at, C& target) {
                    values.Read(at, target.*Member);
                }};
    }
    // A layer mask member (TemplateReader::ReadLayerMask).
    template <auto Member>
    static constexpr Field<C> LayerMask(std::string_view key) {
        return {key, [](const TemplateReader& values, std::string_view at, C& target) {
                    values.ReadLayerMask(at, target.*Member);
                }};
    }
    // A member read by a function of the form Reader(values, key, member).
    template <auto Member, auto Reader>
    static constexpr Field<C> With(std::string_view key) {
        return {key, [](const TemplateReader& values, std::string_view at, C& target) {
                    Reader(values, at, target.*Member);
                }};
    }
};

namespace detail {
template <class Table>
bool TableHasKey(const Table& table, std::string_view key) {
    for (const auto& field : table) {
        if (field.key == key) return true;
    }
    return false;
}
}  // namespace detail

// Fails on the first key that no table names; "type" and "enabled" belong to every component.
template <class... Tables>
void RequireFieldKeys(const TemplateReader& values, const Tables&... tables) {
    values.RequireKnownKeys([&](std::string_view key) {
        return key == "type" || key == "enabled" || (detail::TableHasKey(tables, key) || ...);
    });
}

// Reads every field of `table` into `target` (a C, or a class derived from it), in table order.
template <class Target, class Table>
void ReadFields(const TemplateReader& values, Target& target, const Table& table) {
    for (const auto& field : table)
        field.read(values, field.key, target);
}

// Both of the above, for a component whose template values are one table.
template <class Target, class Table>
void LoadFields(const TemplateReader& values, Target& target, const Table& table) {
    RequireFieldKeys(values, table);
    ReadFields(values, target, table);
}

// The same for a nested record, which takes only the keys of its table.
template <class Target, class Table>
void LoadRecordFields(const TemplateReader& values, Target& target, const Table& table) {
    values.RequireKnownKeys([&](std::string_view key) { return detail::TableHasKey(table, key); });
    ReadFields(values, target, table);
}

}  // namespace engine
