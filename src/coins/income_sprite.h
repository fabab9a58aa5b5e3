#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class TextMesh;
}

namespace Spindrel {

// The floating money text above a gear that has just been paid: it shows the amount, rises
// one unit, fades out and goes back to the pool "incomeSprite", 0.1 s after its rise ends.
//
// Template values: "moneyText", "incomeSpriteDisappearTime" (seconds, above 0.5),
// "incomex2Color", "defaultColor".
class IncomeSprite : public engine::ComponentOf<IncomeSprite> {
public:
    static constexpr const char* kPool = "incomeSprite";

    engine::Handle<engine::TextMesh> moneyText;
    float incomeSpriteDisappearTime = 1;  // seconds of the rise
    engine::Color incomex2Color;          // while double income is on
    engine::Color defaultColor;

    void Load(const engine::TemplateReader& values) override;

    // Shows `income` in the money format and starts the rise and fade. A text that already
    // has the colour it would get is drawn in white instead.
    void ChangeTextAndStartDisappear(double income);
    engine::Routine MoveAndDisappear();
};

}  // namespace Spindrel
