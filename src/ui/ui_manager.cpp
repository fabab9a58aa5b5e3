/*
 * Keeps the main interface in step with the score, the tutorial phase and the saved flags. Load
 * fills the handles from the template, Awake settles the singleton and caches what later calls
 * reuse, and Start picks the first buttons and schedules the offers not opened before. The update
 * methods then read ScoreManager::Instance afresh on each call and write labels, icons and button
 * states from it. Handles may be empty: the helpers Show, Write and SetPressable pass over a
 * missing target.
 */
#include "ui/ui_manager.h"

#include <string_view>

#include "board/outside_gear.h"
#include "config/ab_manager.h"
#include "config/saved_keys.h"
#include "core/make_singleton.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/offline_earning_opening.h"
#include "game/score_manager.h"
#include "ui/buttons/upgrade_money_icon.h"
#include "ui/money_format.h"
#include "ui/upgrade_menu.h"

namespace Spindrel::Managers {
namespace {

namespace Keys = SavedKeys;
using engine::PlayerPrefs;

constexpr double kIncomeFirstWait = 0.3;  // s, for the board to settle after start-up
constexpr float kDegreesPerTurn = 360;
constexpr int32_t kFirstBoard = 1;

using M = UIManager;

// Each upgrade button and the money icon on it.
struct IconOf {
    // Pointers to members keep the table constant; Awake applies them to its own manager.
    UIManager::ButtonRef UIManager::*button;
    UIManager::MoneyIconRef UIManager::*icon;
};

const IconOf kMoneyIcons[] = {
    {&M::incomeButton, &M::incomeMoneyIcon},
    {&M::gearSpeedButton, &M::gearSpeedMoneyIcon},
    {&M::offlineEarningButton, &M::offlineEarningMoneyIcon},
};

// The cost label and money icon of each upgrade, in menu order, with its price.
struct UpgradeCost {
    UIManager::LabelRef UIManager::*label;
    UIManager::MoneyIconRef UIManager::*icon;
    // A method rather than a number, so each refresh asks the score manager for the current price.
    int64_t (ScoreManager::*price)() const;
};

const UpgradeCost kUpgradeCosts[] = {
    {&M::incomeCost, &M::incomeMoneyIcon, &ScoreManager::GetIncomeCost},
    {&M::gearSpeedCost, &M::gearSpeedMoneyIcon, &ScoreManager::GetGearSpeedCost},
    {&M::offlineEarningCost, &M::offlineEarningMoneyIcon, &ScoreManager::GetOfflineEarningCost},
};

void Show(const UIManager::ObjectRef& target, bool isShown) {
    if (engine::GameObject* found = target.Get()) found->SetActive(isShown);
}

// A button is hidden with its whole object, so its label and icon go with it.
void Show(const UIManager::ButtonRef& target, bool isShown) {
    if (engine::Button* found = target.Get()) found->gameObject().SetActive(isShown);
}

bool IsShown(const UIManager::ObjectRef& target) {
    return target && target->activeSelf();
}

void Write(const UIManager::LabelRef& label, std::string text) {
    if (engine::Label* found = label.Get()) found->text = std::move(text);
}

// An empty handle gives a default vector, so callers need no test of their own.
template <class T>
engine::Vec3 WorldPositionOf(const engine::Handle<T>& target) {
    return target ? target->transform().position() : engine::Vec3{};
}

// Changes only whether the button can be pressed, not whether it is shown.
void SetPressable(const UIManager::ButtonRef& button, bool isPressable) {
    if (engine::Button* found = button.Get()) found->isInteractable = isPressable;
}

// The economy table's income of the best gear reached on board 1; 0 outside the table.
float BestGearIncome(const ScoreManager& score) {
    const LevelHelper* root = ScoreManager::LevelRoot();
    if (!root || score.maxGearLevel < 0) return 0;
    const auto level = static_cast<std::size_t>(score.maxGearLevel);
    // The level is the index itself, so level 0 reads the first entry; a level equal to the
    // table's size already gives 0.
    return level < root->gearIncomesPerLevel.size()
               ? static_cast<float>(root->gearIncomesPerLevel[level])
               : 0;
}

bool IsSaved(std::string_view flagKey) {
    // A key that was never written reads as 0 and so counts as not saved.
    return PlayerPrefs::GetInt(flagKey, 0) == 1;
}

// Money per second of one board: each listed gear pays its income once per turn of every main
// gear that drives it.
double TurnIncome(const ScoreManager::GearList& gears) {
    double sum = 0;
    for (const engine::Handle<OutsideGear>& handle : gears) {
        if (const OutsideGear* gear = handle.Get()) {
            // A gear with an income of 5 and two main gears adds 10 per turn; one without a main
            // gear adds nothing.
            sum += gear->income * static_cast<double>(gear->mainGears.size());
        }
    }
    return sum;
}

// Board 1's button shown and board 2's hidden on board 1, the other way round elsewhere.
void ShowForBoard(const UIManager::ObjectRef& board1, const UIManager::ObjectRef& board2,
                  int32_t level) {
    Show(board1, level == kFirstBoard);
    Show(board2, level != kFirstBoard);
}

}  // namespace

void UIManager::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<UIManager>;
    static constexpr engine::Field<UIManager> kFields[] = {
        F::Value<&UIManager::moneyText>("moneyText"),
        F::Value<&UIManager::incomeText>("incomeText"),
        F::Value<&UIManager::gearCost>("gearCost"),
        F::Value<&UIManager::gearCostLv2>("gearCostLv2"),
        F::Value<&UIManager::incomeCost>("incomeCost"),
        F::Value<&UIManager::gearSpeedCost>("gearSpeedCost"),
        F::Value<&UIManager::offlineEarningCost>("offlineEarningCost"),
        F::Value<&UIManager::incomeStartValue>("incomeStartValue"),
        F::Value<&UIManager::incomeNextValue>("incomeNextValue"),
        F::Value<&UIManager::gearSpeedStartValue>("gearSpeedStartValue"),
        F::Value<&UIManager::gearSpeedNextValue>("gearSpeedNextValue"),
        F::Value<&UIManager::offlineEarningStartValue>("offlineEarningStartValue"),
        F::Value<&UIManager::offlineEarningNextValue>("offlineEarningNextValue"),
        F::Value<&UIManager::gearButton>("gearButton"),
        F::Value<&UIManager::gearButtonLv2>("gearButtonLv2"),
        F::Value<&UIManager::freeGearButton>("freeGearButton"),
        F::Value<&UIManager::freeGearButtonLv2>("freeGearButtonLv2"),
        F::Value<&UIManager::incomeButton>("incomeButton"),
        F::Value<&UIManager::gearSpeedButton>("gearSpeedButton"),
        F::Value<&UIManager::offlineEarningButton>("offlineEarningButton"),
        F::Value<&UIManager::nextLevelButtonComponent>("nextLevelButtonComponent"),
        F::Value<&UIManager::incomeFreeButton>("incomeFreeButton"),
        F::Value<&UIManager::gearSpeedFreeButton>("gearSpeedFreeButton"),
        F::Value<&UIManager::offlineEarningFreeButton>("offlineEarningFreeButton"),
        F::Value<&UIManager::upButton>("upButton"),
        F::Value<&UIManager::upMenu>("upMenu"),
        F::Value<&UIManager::autoClickerButtonLevel1>("autoClickerButtonLevel1"),
        F::Value<&UIManager::autoClickerButtonLevel2>("autoClickerButtonLevel2"),
        F::Value<&UIManager::x2IncomeButtonLevel1>("x2IncomeButtonLevel1"),
        F::Value<&UIManager::x2IncomeButtonLevel2>("x2IncomeButtonLevel2"),
        F::Value<&UIManager::gearOfferPopUp>("gearOfferPopUp"),
        F::Value<&UIManager::incomeOfferPopUp>("incomeOfferPopUp"),
        F::Value<&UIManager::autoClickerOfferPopUp>("autoClickerOfferPopUp"),
        F::Value<&UIManager::settingsParent>("settingsParent"),
        F::Value<&UIManager::offlineEarningParent>("offlineEarningParent"),
        F::Value<&UIManager::nextLevelButton>("nextLevelButton"),
        F::Value<&UIManager::firstLevelButton>("firstLevelButton"),
        F::Value<&UIManager::fakeNextLevelButton>("fakeNextLevelButton"),
        F::Value<&UIManager::handUI>("handUI"),
        F::Value<&UIManager::buyParent>("buyParent"),
        F::Value<&UIManager::clickParent>("clickParent"),
        F::Value<&UIManager::mergeParent>("mergeParent"),
        F::Value<&UIManager::cam>("cam"),
    };
    // One key check covers all three tables, which are then read one by one. A further table has
    // to be added both here and to the reads.
    engine::RequireFieldKeys(values, kFields, OfferFields(), PanelFields());
    engine::ReadFields(values, *this, kFields);
    engine::ReadFields(values, *this, OfferFields());
    engine::ReadFields(values, *this, PanelFields());
}

void UIManager::Awake() {
    using namespace Core::Patterns::Creational;
    // A false result ends Awake before anything is hidden or cached, so a rejected duplicate does
    // not touch the interface.
    if (!MakeSingleton(*this, Instance, DuplicatePolicy::DestroyObject)) return;
    Show(upMenu, false);
    Show(autoClickerOfferPopUp, false);
    Show(incomeOfferPopUp, false);
    Show(settingsParent, false);
    freeGearPosition = WorldPositionOf(freeGearButton);
    gearPosition = WorldPositionOf(gearButton);
    // Taken before the tutorial's first pulse, since a later reading could catch the hand partly
    // grown. TutorialPhase puts the hand back to this scale before each hint.
    if (handUI) _handRestScale = handUI->transform().localScale;
    gearButtonSc = gearButton ? gearButton->GetComponent<UI::GearButton>() : nullptr;
    gearButtonLv2Sc = gearButtonLv2 ? gearButtonLv2->GetComponent<UI::GearButton>() : nullptr;
    // Each icon is found once through the button it sits on. It stays null when there is no
    // button, and UpdateIncrementals tests for that.
    for (const IconOf& entry : kMoneyIcons) {
        const engine::Button* button = (this->*entry.button).Get();
        this->*entry.icon =
            button ? button->gameObject().GetComponentInChildren<UI::UpgradeMoneyIcon>(true)
                   : nullptr;
    }
    // Without saved values the tutorial begins at phase 0 and the player is called "YOU".
    tutorialPhase = PlayerPrefs::GetInt(Keys::kTutorialPhase, 0);
    playerName = PlayerPrefs::GetString(Keys::kPlayerName, "YOU");
    const ABManager* config = ABManager::instance.Get();
    // Without a config the plain variant applies.
    _isUpgradeAB = config && config->isUpgradeMenuAB;
    if (_isUpgradeAB) {
        // In this variant the upgrade buttons themselves show the free offer when money is short,
        // so the separate free buttons are not needed.
        Show(incomeFreeButton, false);
        Show(gearSpeedFreeButton, false);
        Show(offlineEarningFreeButton, false);
    }
}

void UIManager::Start() {
    Show(firstLevelButton, false);
    Show(fakeNextLevelButton, false);
    // The two calls share out the boost buttons once the tutorial is over: the first shows those
    // whose offer was already opened, the second hides the others and schedules their offers.
    ShowStartButtons();
    ScheduleFirstOffers();
}

void UIManager::ShowStartButtons() {
    // The last phase itself still counts as tutorial. FinishTutorial later shows the next-level,
    // upgrade and free-gear buttons hidden here, but not the boosts.
    if (tutorialPhase <= Keys::kLastTutorialPhase) {
        Show(nextLevelButton, false);
        StartCoroutine(StartTutorialPhase());
        Show(upButton, false);
        Show(freeGearButton, false);
        for (const ObjectRef* boost : {&autoClickerButtonLevel1, &autoClickerButtonLevel2,
                                       &x2IncomeButtonLevel1, &x2IncomeButtonLevel2}) {
            Show(*boost, false);
        }
        return;
    }
    Show(nextLevelButton, true);
    Show(freeGearButton, true);
    Show(upButton, true);
    // The start is laid out for board 1; AssignUIAccordingToLevel makes the same choice for
    // whichever level it is given.
    if (IsSaved(Keys::kIsIncomeOfferShowed)) {
        ShowForBoard(x2IncomeButtonLevel1, x2IncomeButtonLevel2, kFirstBoard);
    }
    if (IsSaved(Keys::kIsAutoClickerOfferShowed)) {
        ShowForBoard(autoClickerButtonLevel1, autoClickerButtonLevel2, kFirstBoard);
    }
}

void UIManager::ScheduleFirstOffers() {
    // The tutorial phase is not tested here, so the offer routines are started during the tutorial
    // as well.
    if (!IsSaved(Keys::kIsIncomeOfferShowed)) {
        Show(x2IncomeButtonLevel1, false);
        Show(x2IncomeButtonLevel2, false);
        StartCoroutine(OpenIncomeOfferFirst());
    }
    if (!IsSaved(Keys::kIsAutoClickerOfferShowed)) {
        Show(autoClickerButtonLevel1, false);
        Show(autoClickerButtonLevel2, false);
        StartCoroutine(OpenAutoClickerOfferFirst());
    }
}

std::string UIManager::MoneyFormat(double amount) {
    return Spindrel::MoneyFormat(amount);
}

void UIManager::UpdateMoneyText() {
    if (const ScoreManager* score = ScoreManager::Instance.Get()) {
        Write(moneyText, WalletText(score->money));
    }
}

double UIManager::IncomePerSecond() const {
    const ScoreManager* score = ScoreManager::Instance.Get();
    // Both main gears have to be set, even if only one board has turning gears; otherwise the
    // income counts as 0.
    if (!mainGear || !mainGearLv2 || !score) return 0;
    // The speed is in degrees per second, and dividing by 360 gives turns per second: gears worth
    // 10 per turn at speed 180 earn 5 per second. Each board uses the speed of its own main gear.
    return TurnIncome(score->rotatingGears) * (mainGear->currentSpeed / kDegreesPerTurn) +
           TurnIncome(score->rotatingGearsLv2) * (mainGearLv2->currentSpeed / kDegreesPerTurn);
}

void UIManager::AssignIncomeTextValue() {
    // Tested here as well, so that missing parts leave the old text standing instead of writing
    // the 0 that IncomePerSecond returns for them.
    if (!mainGear || !mainGearLv2 || !ScoreManager::Instance) return;
    Write(incomeText, MoneyFormat(IncomePerSecond()) + "/s");
}

// Started on the level root, so it may outlive neither the manager nor the score manager.
engine::Routine UIManager::AssignIncomeTextValueFirst() {
    const engine::Handle<UIManager> self = this;
    co_await engine::WaitForSeconds{kIncomeFirstWait};
    // The gears are checked before the text is written, because the income is summed from the
    // rotating-gear lists.
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->CheckRotatingGears();
    if (self) self->AssignIncomeTextValue();
}

void UIManager::UpdateIncrementals() {
    ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return;
    // At phase 0 the gear labels are left alone, or this refresh would overwrite the free price
    // that the first tutorial step wrote.
    if (tutorialPhase >= 1) {
        const std::string gearCostText = WholeCostText(score->GetCurrentGearCost());
        Write(gearCost, gearCostText);
        Write(gearCostLv2, gearCostText);
    }
    // With the menu closed the labels get plain prices even in the upgrade variant, and the icons
    // are not touched.
    const bool isIconVariant = _isUpgradeAB && IsShown(upMenu);
    for (const UpgradeCost& upgrade : kUpgradeCosts) {
        const int64_t cost = (score->*upgrade.price)();
        const LabelRef& label = this->*upgrade.label;
        UI::UpgradeMoneyIcon* icon = (this->*upgrade.icon).Get();
        if (!isIconVariant) {
            Write(label, WholeCostText(static_cast<double>(cost)));
        } else if (score->money >= static_cast<double>(cost)) {
            // Money equal to the cost is enough: at a cost of 500, a wallet of 500 shows the price
            // with the money icon, while 499 shows the free text with the reward icon.
            if (icon) icon->MoneyIcon();
            Write(label, WholeCostText(static_cast<double>(cost)));
        } else {
            Write(label, std::string(kFreePriceText));
            if (icon) icon->RewardIcon();
        }
    }
}

void UIManager::ChangeMenuLevels() {
    const ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return;
    const float incomeStep = score->incomeMultiplierPerLevel;
    // Each pair of labels compares the current level with the next one, using the same formula at
    // level and level + 1.
    Write(incomeStartValue, IncomeBonusText(incomeStep, score->incomeLevel));
    Write(incomeNextValue, IncomeBonusText(incomeStep, score->incomeLevel + 1));
    // The texts start from startSpeed, not currentSpeed, so a change in the running speed does not
    // alter them. Without a main gear they keep their old content.
    if (const MainGear* gear = mainGear.Get()) {
        const float speedStep = score->gearSpeedIncreasePerLevel;
        Write(gearSpeedStartValue,
              GearSpeedText(gear->startSpeed, speedStep, score->gearSpeedLevel));
        Write(gearSpeedNextValue,
              GearSpeedText(gear->startSpeed, speedStep, score->gearSpeedLevel + 1));
    }
    const float offlineStep = score->offlineEarningIncreasePerLevel;
    // Read once, so that both offline figures rest on the same gear income and differ only by the
    // upgrade level.
    const float gearIncome = BestGearIncome(*score);
    Write(offlineEarningStartValue,
          OfflinePerHourText(offlineStep, score->offlineEarningLevel, gearIncome));
    Write(offlineEarningNextValue,
          OfflinePerHourText(offlineStep, score->offlineEarningLevel + 1, gearIncome));
}

void UIManager::ChangeUpMenuActivity() {
    if (!upMenu) return;
    // The same call opens and closes the menu, depending on whether it is active now.
    if (upMenu->activeSelf()) {
        CloseUpMenu();
        return;
    }
    LevelManager::OpenPanel(*upMenu);
    // The menu has to be active before UpdateIncrementals runs, because that method uses the icon
    // variant only while the menu is shown. Filled in the other order, the labels would get plain
    // prices.
    Show(upMenu, true);
    ChangeMenuLevels();
    UpdateIncrementals();
}

void UIManager::CloseUpMenu() {
    Show(upMenu, false);
    if (upMenu) LevelManager::ClosePanel(*upMenu);
}

void UIManager::ChangeButtonsActivities() {
    ScoreManager* score = ScoreManager::Instance.Get();
    // Without a level root nothing is changed, not even the upgrade buttons, which depend on money
    // alone.
    if (!score || !ScoreManager::LevelRoot()) return;
    // A gear needs both the money and a free place. The price is shared, so one answer serves the
    // buttons of both boards.
    const bool canBuyGear =
        score->money >= score->GetCurrentGearCost() && score->CheckIsThereAPlaceInGearPlaces();
    SetPressable(gearButton, canBuyGear);
    SetPressable(gearButtonLv2, canBuyGear);
    if (_isUpgradeAB) return;  // a short wallet turns these into free upgrades by advert
    SetPressable(incomeButton, score->money >= static_cast<double>(score->GetIncomeCost()));
    SetPressable(gearSpeedButton, score->money >= static_cast<double>(score->GetGearSpeedCost()));
    SetPressable(offlineEarningButton,
                 score->money >= static_cast<double>(score->GetOfflineEarningCost()));
}

void UIManager::ChangeActivityOfNextLevelButton() {
    const LevelHelper* root = ScoreManager::LevelRoot();
    const ScoreManager* score = ScoreManager::Instance.Get();
    // Once the next level is unlocked, the button keeps its state whatever the wallet holds.
    // Before that it can be pressed as soon as the money equals the cost.
    if (!root || !score || score->isNextLevelUnlocked != 0) return;
    SetPressable(nextLevelButtonComponent,
                 score->money >= static_cast<double>(root->nextLevelCost));
}

void UIManager::AssignUIAccordingToLevel(int32_t level) {
    // Every level other than 1 is treated alike: the real next-level button gives way to the
    // first-level button and the fake one.
    Show(nextLevelButton, level == kFirstBoard);
    Show(firstLevelButton, level != kFirstBoard);
    Show(fakeNextLevelButton, level != kFirstBoard);
    const ScoreManager* score = ScoreManager::Instance.Get();
    const bool isAutoClicker = score && score->isAutoClicker;
    const bool isx2Income = score && score->isx2Income;
    // A boost button is switched only when its offer has been opened before and the boost is off.
    // In the other cases both boards' buttons stay as they are; this method does not hide them.
    // Without a score manager the boosts count as off.
    if (IsSaved(Keys::kIsAutoClickerOfferShowed) && !isAutoClicker) {
        ShowForBoard(autoClickerButtonLevel1, autoClickerButtonLevel2, level);
    }
    if (IsSaved(Keys::kIsIncomeOfferShowed) && !isx2Income) {
        ShowForBoard(x2IncomeButtonLevel1, x2IncomeButtonLevel2, level);
    }
}

engine::Routine UIManager::OpenOfflineEarningPopUp() {
    // Returns the routine to the caller instead of passing it to StartCoroutine. It gets the
    // pop-up's handle and the same wait that paces the tutorial hints.
    return OfflineEarningPopUpOpening(offlineEarningParent, tutorialWaitTime);
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::UIManager)
