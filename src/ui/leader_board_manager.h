#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "ui/leader_board_member.h"

namespace Spindrel::Managers {

// The player's standing among made-up rivals: names drawn once a run from the pool, sums made
// up around the player's lifetime earnings, and the player's row rising with each milestone.
//
// Template values: "names" (the pool of rival names) and "rowParent" (the object whose children
// in order are the rows, each with a LeaderBoardMember).
class LeaderBoardManager : public Core::Patterns::Creational::Singleton<LeaderBoardManager> {
public:
    static constexpr int32_t kLongestName = 7;  // characters
    static constexpr int32_t kDrawnNames = 101;
    static constexpr int32_t kRows = 100;

    std::vector<engine::Handle<LeaderBoardMember>> members;  // index 0 at the top
    int32_t playerPos = kRows - 2;
    std::vector<std::string> names;
    std::vector<std::string> clonNames;
    std::vector<std::string> selectedNames;

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Start() override;

    // After 0.1 s: the button's pulse (once the game has run 5 s), the player's place from the
    // milestone level, every row with names and sums, and the button's label.
    engine::Routine UpdateLeaderBoard();
    // New sums for every row, names and place kept; then the button's label.
    void UpdateLeaderBoardButtonClick();

    // The row of milestone level `tessalyLevel`: 98 for levels 0 and 1, one higher for each
    // further level, and row 2 at the highest.
    static int32_t PlayerPosFor(int32_t tessalyLevel);
    // Whether `name` may stand on the board: 1 to 7 characters (code points).
    static bool IsRivalName(std::string_view name);

private:
    void DrawNames();
    void FillRows(bool isWithNames);
    void WriteRow(int32_t row, double money, bool isPlayer, std::string_view nick, bool changeNick);
    std::string_view SelectedName(int32_t index) const;
    bool IsBoardActive() const;
    void PulseButton();
    void ShrinkButtonToRest();
    void WriteRankLabel() const;

    engine::Handle<engine::GameObject> _rowParent;
    engine::Vec3 _buttonRestScale = engine::Vec3::One();  // pulses return here
};

}  // namespace Spindrel::Managers
