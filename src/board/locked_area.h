#pragma once

#include <cstdint>
#include <string>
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

class GearRotateParent;
class MainGear;

// A closed group of slots on the board (and maybe a main gear that stands still until it
// opens). It opens for money, for a rewarded advert when its remote price is 0, or, when level
// locked, free once a gear of the required level has been made on the second board. Opening
// is saved by the score manager and destroys the area's parent, which holds its visuals.
//
// Template values: "cost", "index", "levelAreaIndex", "costText", "notEnoughMoneyText",
// "lockedGears", "rectangleShape", "unlockableColor", "defaultColor", "icon",
// "unlockAreaParticle", "isLevelLocked", "requiredLevel", "gearIcons", "lockedMainGear".
// The icon carries an Image for its picture and a LoadingReward, switched on for reward areas.
class LockedArea : public engine::ComponentOf<LockedArea> {
public:
    int64_t cost = 0;
    int32_t index = 0;           // 1-based in the remote price list; the analytics level
    int32_t levelAreaIndex = 0;  // 1-based in the remote level requirements
    engine::Handle<engine::TextMesh> costText;
    engine::Handle<engine::GameObject> notEnoughMoneyText;
    std::vector<engine::Handle<GearRotateParent>> lockedGears;
    engine::Handle<engine::RectangleShape> rectangleShape;
    engine::Color unlockableColor;
    engine::Color defaultColor;
    bool isUnlocked = false;
    bool isReward = false;  // opens by a rewarded advert; set when the price is 0
    engine::Handle<engine::GameObject> icon;
    engine::TemplateRef unlockAreaParticle;
    bool isLevelLocked = false;
    int32_t requiredLevel = 0;           // best second-board gear level that opens it
    std::vector<std::string> gearIcons;  // entry L - 1 pictures level L
    engine::Handle<MainGear> lockedMainGear;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;

    // Takes the price, or the required level, from the remote lists.
    void AssignCostFromRemote();
    // The player tapped the area on the board.
    void Click();
    void OnRewardedButtonTapped();
    void OnRewardedComplete(platform::BrindleRewardedAdResult result);
    // Opens the area after a finished advert.
    void RewardedComplete();
    // Tints the outline by whether the area can be opened now.
    void CheckIsUnlockable();
    // Opens the area without charging for it; also the replay of a saved opening.
    void Unlock();
    // Marks the area's slots as refusing gears.
    void LockGears();

private:
    // The "free" label and the advert icon's readiness.
    void ShowReward();
    // The price label, or the required level with its gear's picture.
    void ShowRequirement();
    bool IsLevelReached() const;
    void SendUnlockEvent(bool isRewarded) const;
    // Pays `price` (0 for a level-locked area, which still refreshes the display) and opens.
    void Buy(int64_t price);
    // Records the opening, plays the burst and opens.
    void OpenArea();
};

}  // namespace Spindrel
