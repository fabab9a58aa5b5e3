#include "game/offline_earning_opening.h"

#include "game/offline_earning_pop_up.h"
#include "game/score_manager.h"
#include "services/ad_manager.h"

namespace Spindrel {
namespace {

// Openings now waiting. A routine's frame is destroyed whenever it ends, also when its owner
// goes, so the count never keeps a stopped one.
int waitingOpenings = 0;

struct WaitingMark {
    WaitingMark() { ++waitingOpenings; }
    ~WaitingMark() { --waitingOpenings; }
    WaitingMark(const WaitingMark&) = delete;
    WaitingMark& operator=(const WaitingMark&) = delete;
};

// The amount needs the level's income table, so the level root must be built as well; on the
// first frame it may not be yet.
bool IsReady() {
    return Managers::AdManager::IsRewardedAvailable() && Managers::ScoreManager::LevelRoot();
}

void Open(engine::GameObject& parent) {
    parent.SetActive(true);
    if (auto* popUp = parent.GetComponentInChildren<OfflineEarningPopUp>(true)) {
        popUp->OfflineEarningPopUpOpen();
    }
}

}  // namespace

engine::Routine OfflineEarningPopUpOpening(engine::Handle<engine::GameObject> offlineEarningParent,
                                           engine::WaitForSeconds retryWait) {
    if (!IsReady()) {
        if (waitingOpenings > 0) co_return;
        const WaitingMark mark;
        do {
            co_await retryWait;
        } while (!IsReady());
    }
    if (engine::GameObject* parent = offlineEarningParent.Get()) Open(*parent);
}

}  // namespace Spindrel
