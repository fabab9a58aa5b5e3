/*
 * Keeps a free gear on offer that changes with time, and grants it after an advert. ChangeLevel is
 * an endless coroutine that picks a level, shows it and waits; RestartRotation keeps a single one
 * running and is called from Start, from OnEnable and after an advert is complete. A press copies
 * the offered level aside, because the rotation may move on before the advert ends.
 */
#include "ui/buttons/free_gear_button.h"

#include "config/ab_manager.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/visual/read_enabled.h"
#include "game/score_manager.h"

namespace Spindrel::UI {
namespace {

using Managers::ScoreManager;

constexpr int32_t kFirstDrawnBestLevel = 5;  // below it every offer is level 1
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;

const Managers::ProbabilityGrid& FreeGearChances() {
    // An empty grid that outlives the call, so a reference can be returned even without
    // probability tables.
    static const Managers::ProbabilityGrid kNone;
    const auto* tables = Managers::GearBuyProbabilities::Instance.Get();
    return tables ? tables->addGearFreeProbabilities : kNone;
}

}  // namespace

int32_t NextFreeGearLevel(const Managers::ProbabilityGrid& chances, int32_t bestLevel,
                          int32_t current) {
    if (bestLevel < kFirstDrawnBestLevel) return 1;
    int32_t level = current;
    // With level 3 on offer, draws of 3, 3 and 6 stop at the third and give 6; 64 draws of 3 leave
    // 3 on offer.
    for (int draw = 0; draw < kMaxFreeGearDraws && level == current; ++draw) {
        level = Managers::DrawLevel(chances, bestLevel);
    }
    return level;
}

void FreeGearButton::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<FreeGearButton>;
    static constexpr engine::Field<FreeGearButton> kFields[] = {
        F::Value<&FreeGearButton::button>("button"),
        F::Value<&FreeGearButton::levelText>("levelText"),
        F::Value<&FreeGearButton::gearIcons>("gearIcons"),
        F::Value<&FreeGearButton::gearImage>("gearImage"),
        F::Value<&FreeGearButton::currentLevel>("currentLevel"),
        F::Value<&FreeGearButton::index>("index"),
    };
    engine::ReadEnabled(*this, values);
    engine::LoadFields(values, *this, kFields);
}

void FreeGearButton::Awake() {
    // Filled in before the base Awake runs, since PressButton hands out this handle.
    if (!button) button = GetComponent<engine::Button>();
    RewardedButton::Awake();
}

engine::Button* FreeGearButton::PressButton() const {
    return button.Get();
}

void FreeGearButton::Start() {
    if (const auto* config = Managers::ABManager::instance.Get()) {
        changeTime = engine::WaitForSeconds{static_cast<double>(config->changeFreeGearLevelInTime)};
    }
    _isStarted = true;
    RestartRotation();
}

void FreeGearButton::OnEnable() {
    // Until Start has run, the configured wait time is not set, so the first rotation is left to
    // Start.
    if (_isStarted) RestartRotation();
}

engine::Routine FreeGearButton::ChangeLevel() {
    for (;;) {
        if (std::optional<int32_t> best = BestLevel()) {
            currentLevel = NextFreeGearLevel(FreeGearChances(), *best, currentLevel);
            AssignIconAndLevel();
        }
        co_await changeTime;
    }
}

std::optional<int32_t> FreeGearButton::BestLevel() const {
    const ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return std::nullopt;
    if (index == 1) return score->maxGearLevel;
    if (index == 2) return score->maxGearLevelLv2;
    return std::nullopt;
}

void FreeGearButton::AssignIconAndLevel() {
    if (engine::Label* label = levelText.Get()) label->text = std::to_string(currentLevel);
    engine::Image* image = gearImage.Get();
    if (!image) return;
    // With 8 icons, level 8 shows entry 7; level 9 keeps the old picture, though its number is
    // written and the picture still pops.
    if (currentLevel >= 1 && static_cast<std::size_t>(currentLevel) <= gearIcons.size()) {
        image->sprite = gearIcons[currentLevel - 1];
    }
    PopPicture();
}

void FreeGearButton::PopPicture() {
    // Needs a live gearImage, which AssignIconAndLevel has checked.
    engine::GameObject* target = gearImage->gameObject().parent();
    if (!target) return;
    const engine::Vec3 own = transform().localScale;
    // Ends a pop still running, so that two of them do not scale the same object at once.
    engine::tween::KillTweensOf(*target);
    engine::tween::CreateSequence()
        .Append(engine::tween::Scale(*target, own * kPopScale, kPopSeconds))
        .Append(engine::tween::Scale(*target, own / kPopScale, kPopSeconds));
}

void FreeGearButton::OnPress() {
    _lastCurrentLevel = currentLevel;
    if (button && button->isInteractable) OnRewardedButtonTapped();
}

void FreeGearButton::RewardedComplete() {
    if (ScoreManager* score = ScoreManager::Instance.Get()) {
        score->AddNewGear(true, _lastCurrentLevel, index);
    }
    // Starts a new round, so the offer that follows a grant gets its full wait.
    RestartRotation();
}

// One rotation at a time: the running one stops before a new one starts.
void FreeGearButton::RestartRotation() {
    StopCoroutine(_lastRoutine);
    _lastRoutine = StartCoroutine(ChangeLevel());
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::FreeGearButton)
