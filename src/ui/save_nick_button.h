#pragma once

#include <string_view>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/buttons/rewarded_button.h"

namespace Spindrel::UI {

// Saves the typed name for a rewarded advert watched to the end; a name of the wrong length
// makes the frame around the field blink instead.
//
// Template values: "nameText" (the field's displayed text), "wrongEntry", "surroundRectangle",
// "surroundColor", "transparentColor", "colorChangeTime" (seconds of one blink step).
class SaveNickButton : public engine::ComponentOf<SaveNickButton, RewardedButton> {
public:
    static constexpr std::string_view kSource = "save_nick_button";

    engine::Handle<engine::Label> nameText;
    engine::Handle<engine::GameObject> wrongEntry;
    engine::Handle<engine::Image> surroundRectangle;
    engine::Color surroundColor{1, 0, 0, 1};
    engine::Color transparentColor{1, 1, 1, 0};
    float colorChangeTime = 0.2f;
    engine::RoutineHandle _lastRoutine;
    engine::WaitForSeconds waitTime{0};

    // The displayed text is the typed name and one zero-width space, so a name of 1 to 7
    // characters shows 2 to 8 code points.
    static bool IsAcceptedName(std::string_view displayed);

    void Load(const engine::TemplateReader& values) override;
    void Start() override;

    void RewardedComplete() override;
    std::string_view Source() const override { return kSource; }

    // Shows the wrong-name message while the frame blinks twice, then hides it.
    engine::Routine ShowWrongEntry();

protected:
    void OnPress() override;

private:
    void FadeFrame(engine::Color to) const;
};

}  // namespace Spindrel::UI
