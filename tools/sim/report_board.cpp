/*
 * Puts the leaderboard and the sound and vibration settings into JSON for the report. Either
 * result is null when its manager is not found in the world. Rows are built only once IsFilled has
 * passed, which is what lets Rows follow member and moneyText without null checks.
 */
#include "game/level_manager.h"
#include "sim/report.h"
#include "ui/leader_board_manager.h"
#include "ui/leader_board_member.h"

namespace sim {
namespace {

using Spindrel::Managers::LeaderBoardManager;

// A row that was never written still shows the scene's empty sum.
bool IsFilled(const LeaderBoardManager& board) {
    // One unwritten row holds back the whole list, and a board without members counts as unfilled.
    for (const auto& member : board.members) {
        if (!member || !member->moneyText || member->moneyText->text.empty()) return false;
    }
    return !board.members.empty();
}

nlohmann::ordered_json Rows(const LeaderBoardManager& board) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& member : board.members) {
        nlohmann::ordered_json row;
        // IsFilled does not look at nickText, so a missing one becomes an empty name here.
        row["name"] = member->nickText ? member->nickText->text : std::string();
        row["money"] = member->moneyText->text;
        row["isPlayer"] = member->IsPlayerRow();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

nlohmann::ordered_json LeaderBoardJson(engine::World& world) {
    const auto* board = world.FindObjectOfType<LeaderBoardManager>(true);
    if (!board) return nullptr;
    nlohmann::ordered_json out;
    out["rank"] = board->playerPos;
    // Until then the "rows" key is absent, while the rank is still given.
    if (IsFilled(*board)) out["rows"] = Rows(*board);
    return out;
}

nlohmann::ordered_json SettingsJson(engine::World& world) {
    const auto* levels = world.FindObjectOfType<Spindrel::Managers::LevelManager>();
    if (!levels) return nullptr;
    return {{"audio", levels->isAudio}, {"vibration", levels->isVibration}};
}

}  // namespace sim
