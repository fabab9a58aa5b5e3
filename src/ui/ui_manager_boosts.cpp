// The boost buttons of both boards, shown while their boost can be bought.
#include "engine/game_object.h"
#include "game/score_manager.h"
#include "game/timed_boosts.h"
#include "ui/buttons/auto_clicker_button.h"
#include "ui/ui_manager.h"

namespace Spindrel::Managers {
namespace {

// Falls back to 0, which is neither of the two board numbers, when there is no score manager.
int32_t PlayedBoard() {
    const ScoreManager* score = ScoreManager::Instance.Get();
    return score ? score->currentLevel : 0;
}

// A board without its button, or a button without the component, is skipped quietly.
void UpdateDurationLabel(const UIManager::ObjectRef& button) {
    const engine::GameObject* object = button.Get();
    auto* boost = object ? object->GetComponentInChildren<UI::AutoClickerButton>(true) : nullptr;
    if (boost) boost->UpdateText();
}

}  // namespace

void UIManager::ChangeVisibilityOfAutoClicker(bool value) {
    SetBoardButtonActive(autoClickerButtonLevel1.Get(), autoClickerButtonLevel2.Get(),
                         PlayedBoard(), value);
    if (!value) return;
    // Both labels are rewritten, not just the played board's, so the other board's button does not
    // come up with an old duration once play moves there.
    UpdateDurationLabel(autoClickerButtonLevel1);
    UpdateDurationLabel(autoClickerButtonLevel2);
}

void UIManager::ChangeVisibilityOfx2Income(bool value) {
    SetBoardButtonActive(x2IncomeButtonLevel1.Get(), x2IncomeButtonLevel2.Get(), PlayedBoard(),
                         value);
}

}  // namespace Spindrel::Managers
