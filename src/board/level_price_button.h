#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Spindrel {

// What the next-level button and its teaser share: a price label, a caption, a label telling
// that money is short (normally hidden) and the button itself.
//
// Template values: "costText" and "nextLevelText" (labels), "notEnoughMoney" (the shortage
// label's object), "button".
class LevelPriceButton : public engine::Component {
public:
    engine::Handle<engine::Label> costText;
    engine::Handle<engine::Label> nextLevelText;
    engine::Handle<engine::GameObject> notEnoughMoney;
    engine::Vec3 notEnoughMoneyPosition;  // local, recorded on the first frame
    engine::Handle<engine::Button> button;

    void Load(const engine::TemplateReader& values) override;

    // Shows the shortage label at its recorded place and floats it up along its local y, then
    // hides it; a call during the float starts it again from the recorded place.
    void MoveNotEnoughMoney();

protected:
    // The first-frame step both buttons share: records where the shortage label rests and
    // writes `price` as a price label.
    void RecordAndShowPrice(int64_t price);
};

}  // namespace Spindrel
