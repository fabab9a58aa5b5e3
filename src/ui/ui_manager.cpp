#include "ui/ui_manager.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "board/outside_gear.h"
#include "config/ab_manager.h"
#include "config/saved_keys.h"
#include "core/make_singleton.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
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

// A scene reference of the manager and the template key it is read from.
template <class T>
struct RefField {
    std::string_view key;
    engine::Handle<T> UIManager::*field;
};

using M = UIManager;

const RefField<engine::Label> kLabelFields[] = {
    {"moneyText", &M::moneyText},
    {"incomeText", &M::incomeText},
    {"gearCost", &M::gearCost},
    {"gearCostLv2", &M::gearCostLv2},
    {"incomeCost", &M::incomeCost},
    {"gearSpeedCost", &M::gearSpeedCost},
    {"offlineEarningCost", &M::offlineEarningCost},
    {"incomeStartValue", &M::incomeStartValue},
    {"incomeNextValue", &M::incomeNextValue},
    {"gearSpeedStartValue", &M::gearSpeedStartValue},
    {"gearSpeedNextValue", &M::gearSpeedNextValue},
    {"offlineEarningStartValue", &M::offlineEarningStartValue},
    {"offlineEarningNextValue", &M::offlineEarningNextValue},
};

const RefField<engine::Button> kButtonFields[] = {
    {"gearButton", &M::gearButton},
    {"gearButtonLv2", &M::gearButtonLv2},
    {"freeGearButton", &M::freeGearButton},
    {"freeGearButtonLv2", &M::freeGearButtonLv2},
    {"incomeButton", &M::incomeButton},
    {"gearSpeedButton", &M::gearSpeedButton},
    {"offlineEarningButton", &M::offlineEarningButton},
    {"nextLevelButtonComponent", &M::nextLevelButtonComponent},
};

const RefField<engine::GameObject> kObjectFields[] = {
    {"incomeFreeButton", &M::incomeFreeButton},
    {"gearSpeedFreeButton", &M::gearSpeedFreeButton},
    {"offlineEarningFreeButton", &M::offlineEarningFreeButton},
    {"upButton", &M::upButton},
    {"upMenu", &M::upMenu},
    {"autoClickerButtonLevel1", &M::autoClickerButtonLevel1},
    {"autoClickerButtonLevel2", &M::autoClickerButtonLevel2},
    {"x2IncomeButtonLevel1", &M::x2IncomeButtonLevel1},
    {"x2IncomeButtonLevel2", &M::x2IncomeButtonLevel2},
    {"gearOfferPopUp", &M::gearOfferPopUp},
    {"incomeOfferPopUp", &M::incomeOfferPopUp},
    {"autoClickerOfferPopUp", &M::autoClickerOfferPopUp},
    {"settingsParent", &M::settingsParent},
    {"offlineEarningParent", &M::offlineEarningParent},
    {"nextLevelButton", &M::nextLevelButton},
    {"firstLevelButton", &M::firstLevelButton},
    {"fakeNextLevelButton", &M::fakeNextLevelButton},
    {"handUI", &M::handUI},
    {"buyParent", &M::buyParent},
    {"clickParent", &M::clickParent},
    {"mergeParent", &M::mergeParent},
};

const RefField<engine::Camera> kCameraFields[] = {
    {"cam", &M::cam},
};

// Each upgrade button and the money icon on it.
struct IconOf {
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
    int64_t (ScoreManager::*price)() const;
};

const UpgradeCost kUpgradeCosts[] = {
    {&M::incomeCost, &M::incomeMoneyIcon, &ScoreManager::GetIncomeCost},
    {&M::gearSpeedCost, &M::gearSpeedMoneyIcon, &ScoreManager::GetGearSpeedCost},
    {&M::offlineEarningCost, &M::offlineEarningMoneyIcon, &ScoreManager::GetOfflineEarningCost},
};

template <class T, std::size_t N>
void ReadFields(const engine::TemplateReader& values, UIManager& ui,
                const RefField<T> (&fields)[N]) {
    for (const RefField<T>& field : fields)
        values.Read(field.key, ui.*field.field);
}

template <class T, std::size_t N>
bool IsFieldKey(std::string_view key, const RefField<T> (&fields)[N]) {
    for (const RefField<T>& field : fields) {
        if (field.key == key) return true;
    }
    return false;
}

bool IsKnownKey(std::string_view key) {
    return key == "type" || key == "enabled" || IsFieldKey(key, kLabelFields) ||
           IsFieldKey(key, kButtonFields) || IsFieldKey(key, kObjectFields) ||
           IsFieldKey(key, kCameraFields);
}

void Show(const UIManager::ObjectRef& target, bool isShown) {
    if (engine::GameObject* found = target.Get()) found->SetActive(isShown);
}

void Show(const UIManager::ButtonRef& target, bool isShown) {
    if (engine::Button* found = target.Get()) found->gameObject().SetActive(isShown);
}

bool IsShown(const UIManager::ObjectRef& target) {
    return target && target->activeSelf();
}

void Write(const UIManager::LabelRef& label, std::string text) {
    if (engine::Label* found = label.Get()) found->text = std::move(text);
}

template <class T>
engine::Vec3 WorldPositionOf(const engine::Handle<T>& target) {
    return target ? target->transform().position() : engine::Vec3{};
}

void SetPressable(const UIManager::ButtonRef& button, bool isPressable) {
    if (engine::Button* found = button.Get()) found->isInteractable = isPressable;
}

// The economy table's income of the best gear reached on board 1; 0 outside the table.
float BestGearIncome(const ScoreManager& score) {
    const LevelHelper* root = ScoreManager::LevelRoot();
    if (!root || score.maxGearLevel < 0) return 0;
    const auto level = static_cast<std::size_t>(score.maxGearLevel);
    return level < root->gearIncomesPerLevel.size()
               ? static_cast<float>(root->gearIncomesPerLevel[level])
               : 0;
}

bool IsSaved(std::string_view flagKey) {
    return PlayerPrefs::GetInt(flagKey, 0) == 1;
}

// Money per second of one board: each listed gear pays its income once per turn of every main
// gear that drives it.
double TurnIncome(const ScoreManager::GearList& gears) {
    double sum = 0;
    for (const engine::Handle<OutsideGear>& handle : gears) {
        if (const OutsideGear* gear = handle.Get()) {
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
    for (const auto& [key, value] : values.Raw().items()) {
        if (!IsKnownKey(key) && !IsOfferKey(key) && !IsPanelKey(key)) {
            values.Fail(key, "is no field of UIManager");
        }
    }
    ReadFields(values, *this, kLabelFields);
    ReadFields(values, *this, kButtonFields);
    ReadFields(values, *this, kObjectFields);
    ReadFields(values, *this, kCameraFields);
    LoadOffers(values);
    LoadPanels(values);
}

void UIManager::Awake() {
    using namespace Core::Patterns::Creational;
    if (!MakeSingleton(*this, Instance, DuplicatePolicy::DestroyObject)) return;
    Show(upMenu, false);
    Show(autoClickerOfferPopUp, false);
    Show(incomeOfferPopUp, false);
    Show(settingsParent, false);
    freeGearPosition = WorldPositionOf(freeGearButton);
    gearPosition = WorldPositionOf(gearButton);
    if (handUI) _handRestScale = handUI->transform().localScale;
    gearButtonSc = gearButton ? gearButton->GetComponent<UI::GearButton>() : nullptr;
    gearButtonLv2Sc = gearButtonLv2 ? gearButtonLv2->GetComponent<UI::GearButton>() : nullptr;
    for (const IconOf& entry : kMoneyIcons) {
        const engine::Button* button = (this->*entry.button).Get();
        this->*entry.icon =
            button ? button->gameObject().GetComponentInChildren<UI::UpgradeMoneyIcon>(true)
                   : nullptr;
    }
    tutorialPhase = PlayerPrefs::GetInt(Keys::kTutorialPhase, 0);
    playerName = PlayerPrefs::GetString(Keys::kPlayerName, "YOU");
    const ABManager* config = ABManager::instance.Get();
    _isUpgradeAB = config && config->isUpgradeMenuAB;
    if (_isUpgradeAB) {
        Show(incomeFreeButton, false);
        Show(gearSpeedFreeButton, false);
        Show(offlineEarningFreeButton, false);
    }
}

void UIManager::Start() {
    Show(firstLevelButton, false);
    Show(fakeNextLevelButton, false);
    ShowStartButtons();
    ScheduleFirstOffers();
}

void UIManager::ShowStartButtons() {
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
    if (IsSaved(Keys::kIsIncomeOfferShowed)) {
        ShowForBoard(x2IncomeButtonLevel1, x2IncomeButtonLevel2, kFirstBoard);
    }
    if (IsSaved(Keys::kIsAutoClickerOfferShowed)) {
        ShowForBoard(autoClickerButtonLevel1, autoClickerButtonLevel2, kFirstBoard);
    }
}

void UIManager::ScheduleFirstOffers() {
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
    if (!mainGear || !mainGearLv2 || !score) return 0;
    return TurnIncome(score->rotatingGears) * (mainGear->currentSpeed / kDegreesPerTurn) +
           TurnIncome(score->rotatingGearsLv2) * (mainGearLv2->currentSpeed / kDegreesPerTurn);
}

void UIManager::AssignIncomeTextValue() {
    if (!mainGear || !mainGearLv2 || !ScoreManager::Instance) return;
    Write(incomeText, MoneyFormat(IncomePerSecond()) + "/s");
}

// Started on the level root, so it may outlive neither the manager nor the score manager.
engine::Routine UIManager::AssignIncomeTextValueFirst() {
    const engine::Handle<UIManager> self = this;
    co_await engine::WaitForSeconds{kIncomeFirstWait};
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->CheckRotatingGears();
    if (self) self->AssignIncomeTextValue();
}

void UIManager::UpdateIncrementals() {
    ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return;
    if (tutorialPhase >= 1) {
        const std::string gearCostText = WholeCostText(score->GetCurrentGearCost());
        Write(gearCost, gearCostText);
        Write(gearCostLv2, gearCostText);
    }
    const bool isIconVariant = _isUpgradeAB && IsShown(upMenu);
    for (const UpgradeCost& upgrade : kUpgradeCosts) {
        const int64_t cost = (score->*upgrade.price)();
        const LabelRef& label = this->*upgrade.label;
        UI::UpgradeMoneyIcon* icon = (this->*upgrade.icon).Get();
        if (!isIconVariant) {
            Write(label, WholeCostText(static_cast<double>(cost)));
        } else if (score->money >= static_cast<double>(cost)) {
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
    Write(incomeStartValue, IncomeBonusText(incomeStep, score->incomeLevel));
    Write(incomeNextValue, IncomeBonusText(incomeStep, score->incomeLevel + 1));
    if (const MainGear* gear = mainGear.Get()) {
        const float speedStep = score->gearSpeedIncreasePerLevel;
        Write(gearSpeedStartValue,
              GearSpeedText(gear->startSpeed, speedStep, score->gearSpeedLevel));
        Write(gearSpeedNextValue,
              GearSpeedText(gear->startSpeed, speedStep, score->gearSpeedLevel + 1));
    }
    const float offlineStep = score->offlineEarningIncreasePerLevel;
    const float gearIncome = BestGearIncome(*score);
    Write(offlineEarningStartValue,
          OfflinePerHourText(offlineStep, score->offlineEarningLevel, gearIncome));
    Write(offlineEarningNextValue,
          OfflinePerHourText(offlineStep, score->offlineEarningLevel + 1, gearIncome));
}

void UIManager::ChangeUpMenuActivity() {
    if (!upMenu) return;
    if (upMenu->activeSelf()) {
        CloseUpMenu();
        return;
    }
    LevelManager::OpenPanel(*upMenu);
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
    if (!score || !ScoreManager::LevelRoot()) return;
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
    if (!root || !score || score->isNextLevelUnlocked != 0) return;
    SetPressable(nextLevelButtonComponent,
                 score->money >= static_cast<double>(root->nextLevelCost));
}

void UIManager::AssignUIAccordingToLevel(int32_t level) {
    Show(nextLevelButton, level == kFirstBoard);
    Show(firstLevelButton, level != kFirstBoard);
    Show(fakeNextLevelButton, level != kFirstBoard);
    const ScoreManager* score = ScoreManager::Instance.Get();
    const bool isAutoClicker = score && score->isAutoClicker;
    const bool isx2Income = score && score->isx2Income;
    if (IsSaved(Keys::kIsAutoClickerOfferShowed) && !isAutoClicker) {
        ShowForBoard(autoClickerButtonLevel1, autoClickerButtonLevel2, level);
    }
    if (IsSaved(Keys::kIsIncomeOfferShowed) && !isx2Income) {
        ShowForBoard(x2IncomeButtonLevel1, x2IncomeButtonLevel2, level);
    }
}

engine::Routine UIManager::OpenOfflineEarningPopUp() {
    return OfflineEarningPopUpOpening(offlineEarningParent, tutorialWaitTime);
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::UIManager)
