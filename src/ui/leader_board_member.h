#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Spindrel {

// One row of the leaderboard: a rival's or the player's name and sum of money.
//
// Template values: "nickText", "moneyText", "areaImage", "changeNameIcon" (paths), and the two
// row backgrounds "memberSprite" and "playerSprite", each a record of "sprite" (picture name)
// and "color".
class LeaderBoardMember : public engine::ComponentOf<LeaderBoardMember> {
public:
    // A row background: a picture and the colour it is tinted with (a plain colour without one).
    struct Background {
        std::string sprite;
        engine::Color color;
        friend bool operator==(const Background&, const Background&) = default;
    };

    engine::Handle<engine::Label> nickText;
    engine::Handle<engine::Label> moneyText;
    engine::Handle<engine::Image> areaImage;
    Background memberSprite;
    Background playerSprite;
    engine::Handle<engine::GameObject> changeNameIcon;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;

    // Writes the row. Turning into the player's row shows "YOU" and the change-name icon; the
    // name label takes `nick` only when `changeNick`.
    void UpdateValues(double money, bool isPlayer, std::string_view nick, bool changeNick);

    bool IsPlayerRow() const;

private:
    void SwitchBackground(bool isPlayer);
};

}  // namespace Spindrel
