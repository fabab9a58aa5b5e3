/*
 * Starts the game scene and then keeps the tap boost running. Start reads the settings, creates
 * the level root for the game variant, takes the board roots from it and reports the level start.
 * From then on Update switches `isPressedScreen` on and off, refreshing the income display at each
 * press and when the boost ends. Panels register through the static calls, and while one is open
 * presses do not count. Restarting and advancing both go through a reload of the running scene.
 */
#include "game/level_manager.h"

#include "config/ab_manager.h"
#include "config/saved_keys.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "engine/visual/audio_listener.h"
#include "engine/world.h"
#include "game/camera_controller.h"
#include "game/level_helper.h"
#include "game/level_helper_repository.h"
#include "game/score_manager.h"
#include "services/tessaly.h"
#include "ui/haptic_manager.h"
#include "ui/ui_manager.h"

namespace Spindrel::Managers {
namespace {

constexpr int kConveyorLevel = 1;
constexpr int kPiggyLevel = 2;

// Level 1 stands in until a milestone level has been saved. The start and completion reports both
// read it here, each at the time of its own call.
int SavedTessalyLevel() {
    return engine::PlayerPrefs::GetInt(SavedKeys::kTessalyLevel, 1);
}

// At the end of this frame; the new scene's managers take over by themselves.
void ReloadRunningScene() {
    engine::World* world = engine::World::Current();
    if (world) world->LoadScene(world->activeScene().buildIndex());
}

// The turning gears and the income label follow the tap boost.
void RefreshBoostedIncome() {
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->CheckRotatingGears();
    if (UIManager* ui = UIManager::Instance.Get()) ui->AssignIncomeTextValue();
}

}  // namespace

void LevelManager::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<LevelManager>;
    // `timerParent`, `level1` and `level2` have no row because they belong to the level root:
    // LevelHelper hands over the first, and Start copies the other two.
    static constexpr engine::Field<LevelManager> kFields[] = {
        F::Value<&LevelManager::speedMultiplier>("speedMultiplier"),
        F::Value<&LevelManager::pressAgainTime>("pressAgainTime"),
        F::Value<&LevelManager::level1CamPos>("level1CamPos"),
        F::Value<&LevelManager::level2CamPos>("level2CamPos"),
        F::Value<&LevelManager::level1CamRot>("level1CamRot"),
        F::Value<&LevelManager::level2CamRot>("level2CamRot"),
    };
    engine::LoadFields(values, *this, kFields);
}

// The engine runs at the frame rate its driver steps and tracks one pointer only, so there is
// no frame rate or multi-touch to set. The saved "LevelIndex" does not choose the level root:
// the game variant does.
void LevelManager::Start() {
    if (engine::Camera* camera = engine::Camera::main()) {
        _cam = camera->GetComponent<CameraController>();
    }
    AssignSettings();
    // The board roots are read through `currentLevelHelper`, so a failed creation must end the
    // start-up here. The settings have been applied by then, but no level start is reported.
    if (!CreateLevelRoot()) return;
    level1 = currentLevelHelper->level1;
    level2 = currentLevelHelper->level2;
    if (UIManager* ui = UIManager::Instance.Get()) ui->AssignToggleValues();
    GameStart();
    isGamePlayable = true;
    if (ABManager* config = ABManager::instance.Get()) config->RefreshData();
}

bool LevelManager::CreateLevelRoot() {
    const ABManager* config = ABManager::instance.Get();
    // Without an ABManager the conveyor level is used.
    _levelIndex = config && config->isPiggyScene ? kPiggyLevel : kConveyorLevel;
    const engine::Template* level = LevelHelperRepository::GetLevel(_levelIndex);
    engine::GameObject* root = level ? engine::Instantiate(*level) : nullptr;
    // A template that instantiates but has no LevelHelper on its root object is treated like a
    // missing template.
    currentLevelHelper = root ? root->GetComponent<LevelHelper>() : nullptr;
    if (!currentLevelHelper) {
        engine::LogError("LevelManager: no level root for level " + std::to_string(_levelIndex));
    }
    return static_cast<bool>(currentLevelHelper);
}

void LevelManager::Update() {
    const double now = engine::Time::time();
    if (engine::Input::GetMouseButtonDown(0) && !isInMenu()) {
        HapticManager::PlayHaptic(HapticManager::HapticType::soft);
        isPressedScreen = true;
        // Each press restarts the wait. With `pressAgainTime` at 0.5, presses at 10.0 and 10.25
        // keep the boost on until the first frame later than 10.75.
        _lastTime = now;
        RefreshBoostedIncome();
    }
    // This is tested even while a menu is open, so a running boost still expires there.
    if (isPressedScreen && now - _lastTime > pressAgainTime) {
        isPressedScreen = false;
        RefreshBoostedIncome();
    }
}

// Static, so panels need no reference to the manager; without an instance the call does nothing.
void LevelManager::OpenPanel(const engine::Object& panel) {
    if (LevelManager* levelManager = Instance()) levelManager->_openPanels.Open(panel);
}

void LevelManager::ClosePanel(const engine::Object& panel) {
    if (LevelManager* levelManager = Instance()) levelManager->_openPanels.Close(panel);
}

void LevelManager::AssignSettings() {
    isVibration = engine::PlayerPrefs::GetInt(SavedKeys::kIsVibration, 1) == 1;
    isAudio = engine::PlayerPrefs::GetInt(SavedKeys::kIsAudio, 1) == 1;
    language = engine::PlayerPrefs::GetString(SavedKeys::kLanguage, "zh");
    engine::AudioListener::isMuted = !isAudio;  // every sound of the game, not only the clicks
}

void LevelManager::GameStart() {
    Tessaly::LevelStarted(SavedTessalyLevel());
}

void LevelManager::LevelComplete() {
    Tessaly::LevelCompleted(SavedTessalyLevel());
}

void LevelManager::RestartLevel() {
    ReloadRunningScene();
}

void LevelManager::GetNextLevel() {
    ++_levelIndex;
    // Saved before the reload is requested. In the reloaded scene CreateLevelRoot sets
    // `_levelIndex` afresh from the game variant.
    engine::PlayerPrefs::SetInt(SavedKeys::kLevelIndex, _levelIndex);
    ReloadRunningScene();
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::LevelManager)
