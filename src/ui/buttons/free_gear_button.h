#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/gear_buy_probabilities.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/buttons/rewarded_button.h"

namespace Spindrel::UI {

// The level offered next by the free-gear button, for the board's best gear level
// `bestLevel` while `current` is on offer: 1 below best level 5; from 5 on a draw from the
// free-gear chances that differs from `current`. The redraws are bounded, so chances that
// offer nothing else cannot hang the game: after `kMaxFreeGearDraws` the last draw stands.
inline constexpr int kMaxFreeGearDraws = 64;
int32_t NextFreeGearLevel(const Managers::ProbabilityGrid& chances, int32_t bestLevel,
                          int32_t current);

// The free-gear button: an advert for a gear of the level on offer, which changes every few
// seconds. It grants the level that was on offer when it was pressed.
class FreeGearButton : public engine::ComponentOf<FreeGearButton, RewardedButton> {
public:
    engine::Handle<engine::Button> button;  // presses count only while it is interactable
    engine::Handle<engine::Label> levelText;
    std::vector<std::string> gearIcons;       // picture of each level, entry level - 1
    engine::Handle<engine::Image> gearImage;  // its parent pops at each change
    int32_t currentLevel = 1;
    int32_t index = 1;  // board of the button, passed on to the gear buying
    engine::RoutineHandle _lastRoutine;
    int32_t _lastCurrentLevel = 1;
    engine::WaitForSeconds changeTime;

    // Template values: "button" (default: the button on this object), "levelText",
    // "gearIcons", "gearImage", "currentLevel", "index".
    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Start() override;
    // A button shown again goes on rotating: hiding it ended the rotation.
    void OnEnable() override;

    // The level rotation: a new offer, then the wait, for as long as the button lives.
    engine::Routine ChangeLevel();
    // Shows the offer and pops the picture.
    void AssignIconAndLevel();
    void RewardedComplete() override;
    std::string_view Source() const override { return "free_gear_button"; }

protected:
    void OnPress() override;
    engine::Button* PressButton() const override;

private:
    // The best level that picks the chances: of the board `index` names; none for another.
    std::optional<int32_t> BestLevel() const;
    void RestartRotation();
    void PopPicture();

    bool _isStarted = false;
};

}  // namespace Spindrel::UI
