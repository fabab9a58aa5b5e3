/*
 * Steps through the game's languages, with the label naming the one the next press will choose.
 * NextIndex works that out from the level manager's current language, and both the press and the
 * label use it, so they agree.
 */
#include "ui/buttons/language_button.h"

#include <algorithm>

#include "config/saved_keys.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/prefs.h"
#include "engine/ui/label.h"
#include "game/level_manager.h"

namespace Spindrel::UI {

void LanguageButton::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<LanguageButton>;
    static constexpr engine::Field<LanguageButton> kFields[] = {
        F::Value<&LanguageButton::languages>("languages"),
        F::Value<&LanguageButton::names>("names"),
        F::Value<&LanguageButton::label>("label"),
    };
    engine::LoadFields(values, *this, kFields);
    if (languages.empty()) values.Fail("languages", "needs at least one locale code");
    // Both lists are read with the same index, so their lengths must match.
    if (names.size() != languages.size()) values.Fail("names", "needs one name per language");
}

void LanguageButton::Start() {
    ShowNext();
}

std::size_t LanguageButton::NextIndex() const {
    const Managers::LevelManager* levels = Managers::LevelManager::Instance();
    const auto shown = levels ? std::ranges::find(languages, levels->language) : languages.end();
    // With three languages, the third gives (2 + 1) % 3 = 0 and starts over; a language not in the
    // list also gives 0.
    return shown == languages.end() ? 0 : (shown - languages.begin() + 1) % languages.size();
}

void LanguageButton::DoAction() {
    Managers::LevelManager* levels = Managers::LevelManager::Instance();
    if (!levels) return;
    levels->language = languages[NextIndex()];
    engine::PlayerPrefs::SetString(SavedKeys::kLanguage, levels->language);
    // Runs after the change, so NextIndex already points one language further.
    ShowNext();
}

void LanguageButton::ShowNext() {
    if (engine::Label* shown = label.Get()) shown->text = names[NextIndex()];
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::LanguageButton)
