#include "ui/leader_board_manager.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/utf8.h"
#include "game/score_manager.h"
#include "ui/ui_manager.h"

namespace Spindrel::Managers {
namespace {

constexpr double kFirstWait = 0.1;  // s
constexpr double kPulseAfter = 5;   // s of game time since the start
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.3f;  // each way
constexpr double kRichestFloor = 10;   // rivals above are made up from at least this
constexpr float kStepMin = 1.2f;       // percent between neighbouring rows
constexpr float kStepMax = 3;
constexpr int32_t kHighestRow = 2;
constexpr int32_t kRowOfFirstLevels = 99;  // less the milestone level

float Step() {
    return engine::Random::Range(kStepMin, kStepMax, engine::Random::Stream::looks);
}

// Computed in single precision, then applied to the double wealth.
float Factor(float percent) {
    return 1.0f + percent / 100.0f;
}

UIManager* Ui() {
    return UIManager::Instance.Get();
}

}  // namespace

void LeaderBoardManager::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<LeaderBoardManager>;
    static constexpr engine::Field<LeaderBoardManager> kFields[] = {
        F::Value<&LeaderBoardManager::names>("names"),
        F::Value<&LeaderBoardManager::_rowParent>("rowParent"),
    };
    engine::LoadFields(values, *this, kFields);
}

void LeaderBoardManager::Awake() {
    Singleton::Awake();
    if (IsDuplicate()) return;
    members.clear();
    if (const engine::GameObject* parent = _rowParent.Get()) {
        for (const auto& child : parent->children()) {
            if (auto* member = child->GetComponent<LeaderBoardMember>())
                members.emplace_back(member);
        }
    }
}

void LeaderBoardManager::Start() {
    DrawNames();
    const UIManager* ui = Ui();
    if (ui && ui->leaderBoardButton) {
        _buttonRestScale = ui->leaderBoardButton->transform().localScale;
    }
}

bool LeaderBoardManager::IsRivalName(std::string_view name) {
    const std::size_t length = engine::Utf8Length(name);
    return length >= 1 && length <= static_cast<std::size_t>(kLongestName);
}

// Drawn without repetition; a pool short of names draws what it has.
void LeaderBoardManager::DrawNames() {
    std::erase_if(names, [](const std::string& name) { return !IsRivalName(name); });
    clonNames = names;
    selectedNames.clear();
    for (int32_t i = 0; i < kDrawnNames && !clonNames.empty(); ++i) {
        const int picked = engine::Random::Range(0, static_cast<int>(clonNames.size()),
                                                 engine::Random::Stream::looks);
        selectedNames.push_back(std::move(clonNames[static_cast<std::size_t>(picked)]));
        clonNames.erase(clonNames.begin() + picked);
    }
}

int32_t LeaderBoardManager::PlayerPosFor(int32_t tessalyLevel) {
    const int64_t row = int64_t{kRowOfFirstLevels} - tessalyLevel;
    return static_cast<int32_t>(std::clamp<int64_t>(row, kHighestRow, kRows - 2));
}

// Started on the score manager, so it may outlive this board by a frame of teardown.
engine::Routine LeaderBoardManager::UpdateLeaderBoard() {
    const engine::Handle<LeaderBoardManager> self = this;
    co_await engine::WaitForSeconds{kFirstWait};
    LeaderBoardManager* board = self.Get();
    const ScoreManager* score = ScoreManager::Instance.Get();
    if (!board || !score) co_return;
    if (engine::Time::time() > kPulseAfter) board->PulseButton();
    board->playerPos = PlayerPosFor(score->tessalyLevel);
    if (board->IsBoardActive()) board->FillRows(true);
    board->WriteRankLabel();
}

void LeaderBoardManager::UpdateLeaderBoardButtonClick() {
    if (IsBoardActive()) FillRows(false);
    WriteRankLabel();
}

// The rows above the player grow richer going up, those below poorer going down; the player's
// own row is written last over both.
void LeaderBoardManager::FillRows(bool isWithNames) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    const UIManager* ui = Ui();
    if (!score || !ui) return;
    const double wealth = score->wealth;
    float percent = 0;
    for (int32_t row = playerPos; row >= 0; --row) {
        percent += Step();
        WriteRow(row, std::max(wealth, kRichestFloor) * Factor(percent), false, SelectedName(row),
                 isWithNames);
    }
    percent = 0;
    const auto rows = static_cast<int32_t>(members.size());
    for (int32_t row = playerPos; row < rows; ++row) {
        percent -= Step();
        WriteRow(row, std::max(0.0, wealth * Factor(percent)), false, SelectedName(row - 1),
                 isWithNames);
    }
    WriteRow(playerPos, wealth, true, ui->playerName, true);
}

void LeaderBoardManager::WriteRow(int32_t row, double money, bool isPlayer, std::string_view nick,
                                  bool changeNick) {
    if (row < 0 || row >= static_cast<int32_t>(members.size())) return;
    if (LeaderBoardMember* member = members[static_cast<std::size_t>(row)].Get()) {
        member->UpdateValues(money, isPlayer, nick, changeNick);
    }
}

std::string_view LeaderBoardManager::SelectedName(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(selectedNames.size())) return {};
    return selectedNames[static_cast<std::size_t>(index)];
}

bool LeaderBoardManager::IsBoardActive() const {
    const UIManager* ui = Ui();
    return ui && ui->leaderBoardParent && ui->leaderBoardParent->activeInHierarchy();
}

// From the rest scale, so that pulses started together (several milestones at once) do not
// leave the button grown.
void LeaderBoardManager::PulseButton() {
    const UIManager* ui = Ui();
    engine::GameObject* button = ui ? ui->leaderBoardButton.Get() : nullptr;
    if (!button) return;
    engine::tween::KillTweensOf(*button);
    button->transform().localScale = _buttonRestScale;
    // Captures nothing, so that starting a pulse allocates no callback storage.
    engine::tween::Scale(*button, _buttonRestScale * kPulseScale, kPulseSeconds).OnComplete([] {
        if (LeaderBoardManager* board = Instance()) board->ShrinkButtonToRest();
    });
}

void LeaderBoardManager::ShrinkButtonToRest() {
    const UIManager* ui = Ui();
    if (engine::GameObject* button = ui ? ui->leaderBoardButton.Get() : nullptr) {
        engine::tween::Scale(*button, _buttonRestScale, kPulseSeconds);
    }
}

void LeaderBoardManager::WriteRankLabel() const {
    if (UIManager* ui = Ui()) ui->UpdatePlayerRankOnLeaderBoardRankButton(playerPos);
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::LeaderBoardManager)
