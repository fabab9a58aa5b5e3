#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/template_reader.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/visual/rectangle_shape.h"
#include "engine/visual/text_mesh.h"
#include "platform/ad_result.h"

namespace Spindrel {

class LockedArea;

// An extension of the board, bought for money (or an advert when it is a reward extension).
// Buying it shows the locked areas that lie in it, which stay hidden until then, and switches
// on a multiplier line. Opening is saved by the score manager and destroys the extension's
// parent, which holds its visuals.
//
// Template values: "cost", "costText", "notEnoughMoneyText", "lockedAreas", "rectangleShape",
// "unlockableColor", "defaultColor", "isReward", "unlockAreaParticle", "targetMultiplierParent".
class ExpandArea : public engine::ComponentOf<ExpandArea> {
public:
    int64_t cost = 0;
    engine::Handle<engine::TextMesh> costText;
    engine::Handle<engine::GameObject> notEnoughMoneyText;
    std::vector<engine::Handle<LockedArea>> lockedAreas;  // their parents start hidden
    engine::Handle<engine::RectangleShape> rectangleShape;
    engine::Color unlockableColor;
    engine::Color defaultColor;
    bool _isUnlocked = false;
    bool isReward = false;
    engine::TemplateRef unlockAreaParticle;
    engine::Handle<engine::GameObject> targetMultiplierParent;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;

    // Takes the price from the remote text "expandAreaPrice".
    void AssignCostFromRemote();
    // The player tapped the extension on the board.
    void Click();
    void OnRewardedButtonTapped();
    void OnRewardedComplete(platform::BrindleRewardedAdResult result);
    // Opens the extension after a finished advert.
    void RewardedComplete();
    // Tints the outline by whether the extension can be bought now.
    void CheckIsUnlockable();
    // Opens the extension without charging for it; also the replay of a saved opening.
    void Unlock();

private:
    // Records the opening, plays the burst and opens.
    void OpenArea();
};

}  // namespace Spindrel
