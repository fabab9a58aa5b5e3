#include "services/store_manager.h"

#include <limits>

#include "config/ab_manager.h"
#include "config/saved_keys.h"
#include "engine/assets/component_registry.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "game/score_manager.h"
#include "platform/services.h"
#include "services/tessaly.h"

namespace Spindrel::Managers {
namespace {

// Float steps of 0.02 s sum to just below 5 after 250 of them; without this slack every step
// would take one physics step too many and the play time would fall behind the time played.
constexpr float kStepSlack = 1e-3f;

// A saved time below 0 is damage and counts as none; the largest one stops counting rather
// than wrapping.
int32_t SavedPlayTime() {
    const int32_t saved = engine::PlayerPrefs::GetInt(SavedKeys::kCurrentTime, 0);
    return saved < 0 ? 0 : saved;
}

int32_t AddStep(int32_t time) {
    constexpr int32_t kLast = std::numeric_limits<int32_t>::max() - StoreManager::kStepSeconds;
    return time > kLast ? time : time + StoreManager::kStepSeconds;
}

}  // namespace

void StoreManager::Start() {
    currentTime = SavedPlayTime();
    StartCoroutine(ShowRateUsPopUp());
}

void StoreManager::FixedUpdate() {
    counter += engine::Time::fixedDeltaTime();
    if (counter + kStepSlack < static_cast<float>(kStepSeconds)) return;
    currentTime = AddStep(currentTime);
    counter = 0;
    engine::PlayerPrefs::SetInt(SavedKeys::kCurrentTime, currentTime);
    if (currentTime != 0 && currentTime % kReportSeconds == 0) SendData();
}

void StoreManager::Update() {
    if (platform::ReviewService* review = platform::CurrentServices().review) review->Tick();
}

void StoreManager::SendData() {
    engine::LogInfo("sendData");
    const ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return;
    Tessaly::Event("play_transaction", score->tessalyLevel,
                   Params::New()
                       .Set("minute", currentTime / 60)
                       .Set("total_earn", score->wealth)
                       .Set("total_spend", score->wealth - score->money)
                       .Set("current_money", score->money));
}

engine::Routine StoreManager::ShowRateUsPopUp() {
    const ABManager* config = ABManager::instance.Get();
    co_await engine::WaitForSeconds{config ? config->rateUsTime : 0};  // bare test scenes: at once
    platform::ReviewService* review = platform::CurrentServices().review;
    if (!review) co_return;
    // A refused request is not asked again before the game scene starts anew.
    review->RequestFlow([review](int error, const platform::ReviewInfo& info) {
        if (error == 0) review->LaunchFlow(info);
    });
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::StoreManager)
