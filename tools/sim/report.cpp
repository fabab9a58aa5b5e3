#include "sim/report.h"

#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace sim {
namespace {

// Floats as the shortest text that reads back to them, so 0.1f shows as 0.1.
double FloatAsShown(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shown = 0;
    std::from_chars(text, end, shown);
    return shown;
}

// The entries come in key order, each key once, so they are appended without the search that
// an ordered object's insert makes (which made the report quadratic in the number of keys).
nlohmann::ordered_json PrefsJson(const engine::PrefsStore& prefs) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    auto& fields = out.get_ref<nlohmann::ordered_json::object_t&>();
    std::vector<engine::PrefEntry> entries = prefs.Entries();
    fields.reserve(entries.size());
    for (engine::PrefEntry& entry : entries) {
        nlohmann::ordered_json value = std::visit(
            [](const auto& v) -> nlohmann::ordered_json {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                    return FloatAsShown(v);
                } else {
                    return v;
                }
            },
            entry.value);
        fields.Container::emplace_back(std::move(entry.key), std::move(value));
    }
    return out;
}

}  // namespace

void ReportRecorder::OnEnd(RunContext& context) {
    engine::World& world = context.app.world();
    state_.clock = context.clock;
    state_.scene = world.activeScene().name();
    state_.game = TakeSnapshot(world);
    state_.labels = ReadLabels(world);
    state_.open = OpenPanels(world);
    state_.leaderboard = LeaderBoardJson(world);
    state_.settings = SettingsJson(world);
    state_.coins = CoinsJson(world);
    state_.piggies = PiggiesJson(world);
}

nlohmann::ordered_json ReportJson(const ReportState& state, const engine::PrefsStore& prefs) {
    nlohmann::ordered_json report;
    report["time"] = state.clock.time;
    report["gameTime"] = std::round(state.clock.gameTime * 1e6) / 1e6;  // no float dust
    report["frames"] = state.clock.frames;
    report["scene"] = state.scene;
    AddGameFields(state.game, report);
    report["isInMenu"] = state.game.isInMenu;
    report["open"] = state.open;
    report["coins"] = state.coins;
    report["piggies"] = state.piggies;
    nlohmann::ordered_json labels = nlohmann::ordered_json::object();
    for (const auto& [field, text] : state.labels)
        labels[field] = text;
    report["labels"] = std::move(labels);
    report["leaderboard"] = state.leaderboard;
    report["settings"] = state.settings;
    report["prefs"] = PrefsJson(prefs);
    return report;
}

}  // namespace sim
