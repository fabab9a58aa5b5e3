#include "sim/report.h"
#include "ui/ui_manager.h"

namespace sim {
namespace {

using Manager = Spindrel::Managers::UIManager;

// One UIManager field that refers to a text label, and how to read it.
struct LabelField {
    const char* name;
    std::string (*read)(const Manager& ui);
};

// The heads-up display adds a line per label field here: {"moneyText", [](const Manager& ui)
// { return ui.moneyText ? ui.moneyText->text : std::string(); }}.
const std::vector<LabelField>& LabelFields() {
    static const std::vector<LabelField> fields;
    return fields;
}

}  // namespace

LabelTexts ReadLabels(engine::World& world) {
    LabelTexts texts;
    const Manager* ui = world.FindObjectOfType<Manager>(true);
    if (!ui) return texts;
    for (const LabelField& field : LabelFields())
        texts.emplace_back(field.name, field.read(*ui));
    return texts;
}

}  // namespace sim
