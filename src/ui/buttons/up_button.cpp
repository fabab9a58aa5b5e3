/*
 * Toggles the upgrade menu on a press and keeps a repeating shake timer. Start, a later enable and
 * each press all go through RestartShake, which holds the one running routine in _lastRoutine.
 */
#include "ui/buttons/up_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"
#include "engine/visual/read_enabled.h"
#include "ui/buttons/press_listener.h"
#include "ui/ui_manager.h"

namespace Spindrel::UI {
namespace {

constexpr double kShakeWaitSeconds = 180;
constexpr float kShakeSeconds = 1;

}  // namespace

void UpButton::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<UpButton>;
    static constexpr engine::Field<UpButton> kFields[] = {
        F::Value<&UpButton::strength>("strength"),
        F::Value<&UpButton::vibrato>("vibrato"),
        F::Value<&UpButton::randomness>("randomness"),
    };
    engine::ReadEnabled(*this, values);
    engine::LoadFields(values, *this, kFields);
}

void UpButton::Awake() {
    ListenForPress(*this, &UpButton::OnPress);
}

void UpButton::Start() {
    _isStarted = true;
    RestartShake();
}

void UpButton::OnEnable() {
    // An enable that comes before Start is skipped, because Start begins the timer itself.
    if (_isStarted) RestartShake();
}

engine::Routine UpButton::Shake() {
    const engine::WaitForSeconds wait{kShakeWaitSeconds};
    for (;;) {
        // The wait comes first, so a restart never shakes at once: the first shake comes 180 s
        // later.
        co_await wait;
        engine::tween::Shake(gameObject(), kShakeSeconds, static_cast<float>(strength), vibrato,
                             static_cast<float>(randomness), true);
    }
}

void UpButton::OnPress() {
    if (Managers::UIManager* ui = Managers::UIManager::Instance.Get()) ui->ChangeUpMenuActivity();
    RestartShake();
}

void UpButton::RestartShake() {
    // The old routine must stop before its handle is overwritten; otherwise it would go on shaking
    // beside the new one with nothing left to stop it.
    StopCoroutine(_lastRoutine);
    _lastRoutine = StartCoroutine(Shake());
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::UpButton)
