/*
 * Ties two toggles to two saved settings. Awake attaches a listener to each toggle, and a flip
 * runs the matching handler, which stores the state as 1 or 0 and then asks the level manager to
 * assign the settings. A toggle that is not set is passed over.
 */
#include "ui/settings_change_buttons.h"

#include <string_view>

#include "config/saved_keys.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/prefs.h"
#include "game/level_manager.h"

namespace Spindrel::UI {
namespace {

void Save(std::string_view key, const engine::Handle<engine::Toggle>& toggle) {
    if (!toggle) return;
    // Stored first, so that AssignSettings runs with the new state already in the preferences.
    engine::PlayerPrefs::SetInt(key, toggle->isOn() ? 1 : 0);
    if (Managers::LevelManager* levelManager = Managers::LevelManager::Instance()) {
        levelManager->AssignSettings();
    }
}

void Listen(engine::Toggle* toggle, SettingsChangeButtons& owner,
            void (SettingsChangeButtons::*handler)()) {
    if (!toggle) return;
    // The toggle keeps the listener, so it holds a handle: a flip after the owner is gone does
    // nothing.
    const engine::Handle<SettingsChangeButtons> self = &owner;
    // The value passed in is ignored, as Save asks the toggle for its state.
    toggle->onValueChanged.AddListener([self, handler](bool) {
        if (SettingsChangeButtons* alive = self.Get()) (alive->*handler)();
    });
}

}  // namespace

void SettingsChangeButtons::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<SettingsChangeButtons>;
    static constexpr engine::Field<SettingsChangeButtons> kFields[] = {
        F::Value<&SettingsChangeButtons::audioToggle>("audioToggle"),
        F::Value<&SettingsChangeButtons::vibrationToggle>("vibrationToggle"),
    };
    engine::LoadFields(values, *this, kFields);
}

void SettingsChangeButtons::Awake() {
    Listen(audioToggle.Get(), *this, &SettingsChangeButtons::ChangeAudio);
    Listen(vibrationToggle.Get(), *this, &SettingsChangeButtons::ChangeVibration);
}

void SettingsChangeButtons::ChangeAudio() {
    Save(SavedKeys::kIsAudio, audioToggle);
}

void SettingsChangeButtons::ChangeVibration() {
    Save(SavedKeys::kIsVibration, vibrationToggle);
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::SettingsChangeButtons)
