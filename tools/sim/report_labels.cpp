/*
 * Reads the texts of the UI manager's labels out of the running game as pairs of name and text. A
 * static table ties each report name to a small reader function, and ReadLabels walks that table
 * in order, so the table alone fixes which labels appear and in what sequence.
 */
#include "sim/report.h"
#include "ui/ui_manager.h"

namespace sim {
namespace {

using Manager = Spindrel::Managers::UIManager;

// A reference that holds no label reads as an empty string, just like a label whose text is empty.
std::string TextOf(const Manager::LabelRef& label) {
    return label ? label->text : std::string();
}

// One UIManager field that refers to a text label, and how to read it.
struct LabelField {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and get the
    // manager as an argument.
    std::string (*read)(const Manager& ui);
};

// Every label field of the manager, in report order; a feature with labels of its own adds a
// line per field.
const std::vector<LabelField>& LabelFields() {
    static const std::vector<LabelField> fields = {
        {"moneyText", [](const Manager& ui) { return TextOf(ui.moneyText); }},
        {"incomeText", [](const Manager& ui) { return TextOf(ui.incomeText); }},
        {"gearCost", [](const Manager& ui) { return TextOf(ui.gearCost); }},
        {"gearCostLv2", [](const Manager& ui) { return TextOf(ui.gearCostLv2); }},
        {"incomeCost", [](const Manager& ui) { return TextOf(ui.incomeCost); }},
        {"gearSpeedCost", [](const Manager& ui) { return TextOf(ui.gearSpeedCost); }},
        {"offlineEarningCost", [](const Manager& ui) { return TextOf(ui.offlineEarningCost); }},
        {"incomeStartValue", [](const Manager& ui) { return TextOf(ui.incomeStartValue); }},
        {"incomeNextValue", [](const Manager& ui) { return TextOf(ui.incomeNextValue); }},
        {"gearSpeedStartValue", [](const Manager& ui) { return TextOf(ui.gearSpeedStartValue); }},
        {"gearSpeedNextValue", [](const Manager& ui) { return TextOf(ui.gearSpeedNextValue); }},
        {"offlineEarningStartValue",
         [](const Manager& ui) { return TextOf(ui.offlineEarningStartValue); }},
        {"offlineEarningNextValue",
         [](const Manager& ui) { return TextOf(ui.offlineEarningNextValue); }},
        {"leaderBoardButtonRankText",
         [](const Manager& ui) { return TextOf(ui.leaderBoardButtonRankText); }},
        {"changeNameTabPlayerName",
         [](const Manager& ui) { return TextOf(ui.changeNameTabPlayerName); }},
    };
    return fields;
}

}  // namespace

LabelTexts ReadLabels(engine::World& world) {
    LabelTexts texts;
    const Manager* ui = world.FindObjectOfType<Manager>(true);
    // With no manager in the world the list itself is empty, which a caller can tell from a full
    // list of empty texts.
    if (!ui) return texts;
    for (const LabelField& field : LabelFields())
        texts.emplace_back(field.name, field.read(*ui));
    return texts;
}

}  // namespace sim
