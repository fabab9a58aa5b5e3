#pragma once

#include <span>
#include <string>

#include "engine/assets/field.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/image.h"

namespace Spindrel::UI {

// Base of the icons that tell whether a rewarded advert is ready: the reward picture while one
// is, a spinning loading picture while none is, checked every `waitTime`.
class ReadinessIcon : public engine::Component {
public:
    engine::Handle<engine::Image> image;  // the icon; it is also what spins
    std::string rewardIcon;
    std::string loadingIcon;
    engine::RoutineHandle _lastRoutine;
    engine::WaitForSeconds waitTime{1};

    // The readiness loop: a check, then the wait, for as long as it runs.
    engine::Routine CheckIsLoading();

protected:
    // The template values every readiness icon has.
    static std::span<const engine::Field<ReadinessIcon>> IconFields();
    void RestartLoop();
    void StopLoop();

private:
    void ShowReadiness();
};

}  // namespace Spindrel::UI
