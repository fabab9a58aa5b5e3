#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "engine/routine.h"

namespace Spindrel::Managers {

// Counts the time played over all runs in steps of 5 s of physics time, saved under
// "currentTime", and reports the wallet as "play_transaction" at every full two minutes of it.
// "rateUsTime" seconds after the game scene starts it asks the store's review service once for
// a review flow and launches the flow it is granted.
class StoreManager : public Core::Patterns::Creational::Singleton<StoreManager> {
public:
    static constexpr int32_t kStepSeconds = 5;
    static constexpr int32_t kReportSeconds = 120;

    int32_t currentTime = 0;  // s, a multiple of 5 unless the save held another value
    float counter = 0;        // physics seconds since the last step

    void Start() override;
    void FixedUpdate() override;
    // Hands the review service its turn to answer.
    void Update() override;

    // Logs "sendData" and sends "play_transaction" with "minute", "total_earn", "total_spend"
    // and "current_money".
    void SendData();
    engine::Routine ShowRateUsPopUp();
};

}  // namespace Spindrel::Managers
