#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/toggle.h"

namespace Spindrel::UI {

// Saves the sound and vibration switches as the player flips them, and has the level manager
// apply them.
//
// Template values: "audioToggle", "vibrationToggle" (paths to the switches it listens to).
class SettingsChangeButtons : public engine::ComponentOf<SettingsChangeButtons> {
public:
    engine::Handle<engine::Toggle> audioToggle;
    engine::Handle<engine::Toggle> vibrationToggle;

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;

    void ChangeAudio();
    void ChangeVibration();
};

}  // namespace Spindrel::UI
