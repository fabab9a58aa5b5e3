/*
 * Sells the next level and afterwards serves as the way there. Start shows the price, or the
 * bought look when the saved flag is set. A press first tries to buy if the level is not owned,
 * then tests ownership again, so one press can both buy and move the player.
 */
#include "board/next_level_button.h"

#include "config/ab_manager.h"
#include "config/remote_price.h"
#include "config/saved_keys.h"
#include "engine/assets/component_registry.h"
#include "engine/prefs.h"
#include "engine/transform.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "ui/buttons/press_listener.h"

namespace Spindrel {
namespace {

using Managers::ABManager;
using Managers::LevelManager;
using Managers::ScoreManager;

constexpr int32_t kBought = 1;
constexpr float kBoughtCaptionSize = 40;

bool IsBought(const ScoreManager& score) {
    return score.isNextLevelUnlocked == kBought;
}

// The level root reads the same remote text only on its own first frame, which may come after
// this button's; its template price stands in for an unreadable text.
int64_t NextLevelPrice() {
    const LevelHelper* root = ScoreManager::LevelRoot();
    const int64_t fallback = root ? root->nextLevelCost : 0;
    const ABManager* config = ABManager::instance.Get();
    return config ? RemotePriceOr("nextLevelCost", config->nextLevelCost, fallback) : fallback;
}

}  // namespace

void NextLevelButton::Awake() {
    if (engine::Button* own = button.Get()) {
        UI::ListenForPress(*own, *this, &NextLevelButton::OnPress);
    }
}

void NextLevelButton::Start() {
    // Written before the bought look, which then hides the price label again.
    RecordAndShowPrice(NextLevelPrice());
    if (engine::PlayerPrefs::GetInt(SavedKeys::kIsNextLevelUnlocked, 0) == kBought) {
        ShowBoughtLook();
    }
}

void NextLevelButton::ShowBoughtLook() {
    engine::Label* price = costText.Get();
    // The price label's active state doubles as the mark that the look was taken: once it is
    // hidden, later calls change nothing.
    if (!price || !price->gameObject().activeSelf()) return;
    if (engine::Button* own = button.Get()) own->isInteractable = true;
    price->gameObject().SetActive(false);
    if (engine::Label* caption = nextLevelText.Get()) {
        caption->transform().localPosition.y = 0;
        caption->fontSize = kBoughtCaptionSize;
    }
}

void NextLevelButton::OnPress() {
    ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return;
    if (!IsBought(*score)) {
        if (score->UnlockNextLevel()) {
            ShowBoughtLook();
        } else {
            MoveNotEnoughMoney();
        }
    }
    LevelManager* levelManager = LevelManager::Instance();
    // Tested afresh rather than in an else branch, so that a purchase made just above counts at
    // once; after a failed one the player stays.
    if (IsBought(*score) && levelManager) levelManager->PassSecondLevel();
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::NextLevelButton)
