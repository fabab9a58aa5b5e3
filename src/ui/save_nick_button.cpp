/*
 * Checks the typed name on a press, and either goes on to the advert or starts the blinking
 * warning. The name is stored in RewardedComplete, not on the press, and is read from the label at
 * that moment. The warning is a single routine whose steps last colorChangeTime each.
 */
#include "ui/save_nick_button.h"

#include <string>

#include "config/saved_keys.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/utf8.h"
#include "ui/ui_manager.h"

namespace Spindrel::UI {
namespace {

constexpr std::size_t kShortestShown = 2;  // code points, the zero-width space included
constexpr std::size_t kLongestShown = 8;
constexpr int kFadesAfterFirst = 4;

}  // namespace

bool SaveNickButton::IsAcceptedName(std::string_view displayed) {
    const std::size_t length = engine::Utf8Length(displayed);
    return length >= kShortestShown && length <= kLongestShown;
}

void SaveNickButton::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<SaveNickButton>;
    static constexpr engine::Field<SaveNickButton> kFields[] = {
        F::Value<&SaveNickButton::nameText>("nameText"),
        F::Value<&SaveNickButton::wrongEntry>("wrongEntry"),
        F::Value<&SaveNickButton::surroundRectangle>("surroundRectangle"),
        F::Value<&SaveNickButton::surroundColor>("surroundColor"),
        F::Value<&SaveNickButton::transparentColor>("transparentColor"),
        F::Value<&SaveNickButton::colorChangeTime>("colorChangeTime"),
    };
    engine::LoadFields(values, *this, kFields);
}

void SaveNickButton::Start() {
    // colorChangeTime can come from the template, so the wait is built from it here; the header's
    // default is a wait of 0.
    waitTime = engine::WaitForSeconds{colorChangeTime};
}

void SaveNickButton::OnPress() {
    const engine::Label* shown = nameText.Get();
    if (shown && IsAcceptedName(shown->text)) {
        OnRewardedButtonTapped();
        return;
    }
    // A second wrong press restarts the warning; two routines at once would recolour the same
    // frame, and the older one would hide the message early.
    StopCoroutine(_lastRoutine);
    _lastRoutine = StartCoroutine(ShowWrongEntry());
}

void SaveNickButton::RewardedComplete() {
    Managers::UIManager* ui = Managers::UIManager::Instance.Get();
    const engine::Label* shown = nameText.Get();
    if (!ui || !shown) return;
    ui->playerName = shown->text;
    engine::PlayerPrefs::SetString(SavedKeys::kPlayerName, ui->playerName);
    ui->ChangeActivityOfChangeNamePopUp(false);
}

engine::Routine SaveNickButton::ShowWrongEntry() {
    if (engine::GameObject* message = wrongEntry.Get()) message->SetActive(true);
    if (engine::Image* frame = surroundRectangle.Get()) frame->color = surroundColor;
    FadeFrame(transparentColor);
    co_await waitTime;
    // The fade before the loop goes to transparent, and these four go to red, transparent, red,
    // transparent with the default colours. The frame so ends invisible after five waits, 1 second
    // at 0.2 each.
    for (int fade = 0; fade < kFadesAfterFirst; ++fade) {
        FadeFrame(fade % 2 == 0 ? surroundColor : transparentColor);
        co_await waitTime;
    }
    if (engine::GameObject* message = wrongEntry.Get()) message->SetActive(false);
}

void SaveNickButton::FadeFrame(engine::Color to) const {
    engine::Image* frame = surroundRectangle.Get();
    if (!frame) return;
    // An unfinished fade would keep writing its own colour against the new one.
    engine::tween::KillTweensOf(*frame);
    // The image may be gone before the tween ends, so both callbacks test a handle on each step.
    const engine::Handle<engine::Image> target = frame;
    engine::tween::To(
        frame, [target] { return target ? target->color : engine::Color{}; },
        [target](engine::Color color) {
            if (engine::Image* alive = target.Get()) alive->color = color;
        },
        to, colorChangeTime);
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::SaveNickButton)
