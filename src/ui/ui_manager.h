#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "board/main_gear.h"
#include "engine/assets/field.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "ui/buttons/gear_button.h"

namespace Spindrel {
class AutoClickerOfferPopUp;
class GearOfferPopUp;
class IncomeOfferPopUp;
}  // namespace Spindrel

namespace Spindrel::UI {
class UpgradeMoneyIcon;
}  // namespace Spindrel::UI

namespace Spindrel::Managers {

// Owner of every interface reference and the one place that formats money: keeps the labels,
// buttons and panels of the heads-up display in step with the economy of the score manager.
//
// Template values: each label, button, panel and camera field below under its own name, as a
// path to its object in the scene. The money icons are the UpgradeMoneyIcon found on the upgrade
// buttons.
class UIManager : public engine::ComponentOf<UIManager> {
public:
    using ObjectRef = engine::Handle<engine::GameObject>;
    using LabelRef = engine::Handle<engine::Label>;
    using ButtonRef = engine::Handle<engine::Button>;
    using MoneyIconRef = engine::Handle<UI::UpgradeMoneyIcon>;

    static inline engine::Handle<UIManager> Instance;

    LabelRef moneyText;
    LabelRef incomeText;  // per second
    ButtonRef gearButton;
    ButtonRef gearButtonLv2;
    ButtonRef freeGearButton;
    ButtonRef freeGearButtonLv2;
    ButtonRef incomeButton;
    ButtonRef gearSpeedButton;
    ButtonRef offlineEarningButton;
    engine::Vec3 freeGearPosition;  // world positions at creation; board moves put them back
    engine::Vec3 gearPosition;
    ObjectRef incomeFreeButton;
    ObjectRef gearSpeedFreeButton;
    ObjectRef offlineEarningFreeButton;
    LabelRef gearCost;
    LabelRef gearCostLv2;
    LabelRef incomeCost;
    LabelRef gearSpeedCost;
    LabelRef offlineEarningCost;
    MoneyIconRef incomeMoneyIcon;
    MoneyIconRef gearSpeedMoneyIcon;
    MoneyIconRef offlineEarningMoneyIcon;
    engine::Handle<MainGear> mainGear;  // both set by the level root when it starts
    engine::Handle<MainGear> mainGearLv2;
    LabelRef incomeStartValue;
    LabelRef incomeNextValue;
    LabelRef gearSpeedStartValue;
    LabelRef gearSpeedNextValue;
    LabelRef offlineEarningStartValue;
    LabelRef offlineEarningNextValue;
    ObjectRef upButton;
    ObjectRef upMenu;
    ObjectRef autoClickerButtonLevel1;
    ObjectRef autoClickerButtonLevel2;
    ObjectRef x2IncomeButtonLevel1;
    ObjectRef x2IncomeButtonLevel2;
    ObjectRef gearOfferPopUp;  // the holders of the offer pop-ups, shown when one opens
    ObjectRef incomeOfferPopUp;
    ObjectRef autoClickerOfferPopUp;
    engine::Handle<GearOfferPopUp> gearOfferPopUpSc;
    engine::Handle<IncomeOfferPopUp> incomeOfferPopUpSc;
    engine::Handle<AutoClickerOfferPopUp> autoClickerOfferPopUpSc;
    ObjectRef settingsParent;
    engine::Handle<engine::Toggle> audioToggle;
    engine::Handle<engine::Toggle> vibrationToggle;
    ObjectRef leaderBoardParent;  // hidden by moving it sideways, not by deactivating it
    engine::Handle<engine::RectTransform> leaderBoardContent;  // the scrolled list of rows
    ObjectRef leaderBoardButton;
    LabelRef leaderBoardButtonRankText;
    ObjectRef changeNamePopUp;
    LabelRef changeNameTabPlayerName;  // the current name, shown in the pop-up
    ObjectRef offlineEarningParent;    // holds the offline-earnings pop-up
    bool _isUpgradeAB = false;         // the icon variant of the upgrade menu
    ObjectRef nextLevelButton;
    ObjectRef firstLevelButton;
    ObjectRef fakeNextLevelButton;
    ButtonRef nextLevelButtonComponent;
    std::string playerName = "YOU";
    int32_t tutorialPhase = 0;
    engine::WaitForSeconds tutorialWaitTime{2};
    engine::RoutineHandle _tutorialPhaseRoutine;  // the hint routine running now
    ObjectRef handUI;                             // the pointing hand, placed in screen pixels
    engine::Handle<engine::Camera> cam;
    ObjectRef buyParent;  // the instruction panels of buying, tapping and merging
    ObjectRef clickParent;
    ObjectRef mergeParent;
    engine::Handle<UI::GearButton> gearButtonSc;     // buys the gears of board 1
    engine::Handle<UI::GearButton> gearButtonLv2Sc;  // buys the gears of board 2

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Start() override;

    // One decimal and the suffix of the largest threshold reached (K, M, B, t, q, Q).
    static std::string MoneyFormat(double amount);

    // The wallet label, cut toward zero to one decimal.
    void UpdateMoneyText();
    // The income label: money per second of both boards' turning gears at their main gears'
    // speeds. Untouched until both main gears are known.
    void AssignIncomeTextValue();
    // What the income label shows, as a number; 0 until both main gears are known.
    double IncomePerSecond() const;
    // After 0.3 s the turning gears are listed again and the income label rewritten.
    engine::Routine AssignIncomeTextValueFirst();
    // The cost labels of the buy buttons and the upgrades; in the icon variant with the menu
    // open, also the upgrade icons.
    void UpdateIncrementals();
    // The current and next values of the three upgrades in the menu.
    void ChangeMenuLevels();
    // Which buy and upgrade buttons can be pressed with the money at hand.
    void ChangeButtonsActivities();
    // Opens the upgrade menu, or closes it when it is open.
    void ChangeUpMenuActivity();
    void CloseUpMenu();
    // The next-level button can be pressed while its price is in the wallet, and for good once
    // the next level is bought.
    void ChangeActivityOfNextLevelButton();
    // Shows the level buttons and boost buttons of board `level` (1 or 2).
    void AssignUIAccordingToLevel(int32_t level);
    // Whether one of the three offer pop-ups is shown: its holder and its root.
    bool CheckIsTherePopUp() const;
    // Shows or hides the boost button of the board being played; showing an auto-clicker
    // button also rewrites both auto-clicker labels with the next duration.
    void ChangeVisibilityOfAutoClicker(bool value);
    void ChangeVisibilityOfx2Income(bool value);

    // Counts one tutorial step done, reports and saves it, and shows the next step's hint.
    void IncreaseTutorialPhaseValue();
    // After 0.1 s, the hint of the saved tutorial step.
    engine::Routine StartTutorialPhase();
    // The hint of the current tutorial step: its panels and the hand pulsing at a point or
    // dragging from one point to another, again and again until the step changes.
    engine::Routine TutorialPhase();

    // Shows the gear offer's holder and opens the offer.
    void GearOfferPopUpOpen();
    // The first income and auto-clicker offers: after their own waits of game time, each
    // polls every 2 s until the last advert started more than
    // "x2IncomeAndAutoClickerOfferWaitTimeAfterInter" seconds ago, then opens.
    engine::Routine OpenIncomeOfferFirst();
    engine::Routine OpenAutoClickerOfferFirst();
    engine::Routine WaitLastInterstitialIncomeFirst();
    engine::Routine WaitLastInterstitialAutoClickerFirst();

    engine::Routine OpenOfflineEarningPopUp();

    // Opens the settings panel, or closes it when it is open.
    void ChangeVisibilityOfSettings();
    // The two switches show the level manager's sound and vibration settings.
    void AssignToggleValues();

    // Opens the leaderboard scrolled to the player's row with new sums, or closes it.
    void ChangeVisibilityOfLeaderBoard();
    bool IsLeaderBoardShown() const;
    // The rank button's label: "#" and the player's row index.
    void UpdatePlayerRankOnLeaderBoardRankButton(int32_t value);
    // Shows or hides the name pop-up with the current name, and refills the board's sums.
    void ChangeActivityOfChangeNamePopUp(bool value);

private:
    // The template values of the offers, and of the leaderboard and the settings.
    static std::span<const engine::Field<UIManager>> OfferFields();
    static std::span<const engine::Field<UIManager>> PanelFields();

    // Stops the hint routine running now, if any, and starts the current step's.
    void RestartTutorialHint();

    engine::Vec3 _handRestScale = engine::Vec3::One();  // pulses start from it

    // First-frame visibility of the buttons while the tutorial runs and after it.
    void ShowStartButtons();
    // The first-time offers not shown yet keep their boost buttons hidden and are scheduled.
    void ScheduleFirstOffers();
};

}  // namespace Spindrel::Managers
