/*
 * Fills a label's text and style from template values, with the alignment written by name.
 */
#include "engine/ui/label.h"

#include <array>

#include "engine/assets/component_registry.h"
#include "engine/ui/read_enum.h"
#include "engine/visual/read_enabled.h"

namespace engine {
namespace {
// Must keep the order of TextAlignment, because ReadEnum casts the index it finds: "Center" is at
// index 4, the value of TextAlignment::Center.
constexpr std::array<std::string_view, 9> kAlignmentNames{
    "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight",
};
}  // namespace

void Label::Load(const TemplateReader& values) {
    ReadEnabled(*this, values);
    values.Read("text", text);
    values.Read("color", color);
    values.Read("fontSize", fontSize);
    ReadEnum(values, "alignment", alignment, kAlignmentNames);
    values.Read("isBold", isBold);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::Label)
