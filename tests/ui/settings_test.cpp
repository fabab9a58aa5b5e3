/*
 * Plays the settings panel and the debug buttons by pointer, then compares what the panel shows
 * with the live state in LevelManager and AudioListener and with the keys in prefs. Restart
 * reloads the scene on the same prefs, which shows whether a choice is read back from the save.
 * The debug tests depend on SPINDREL_DEBUG, which is set before StartGame in each of them. The
 * mute flag is static, so it outlives a test and the fixture puts it back.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "buttons_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/visual/audio_listener.h"
#include "game/level_manager.h"
#include "platform/test_support.h"
#include "ui/buttons/coin_button.h"
#include "ui/buttons/debug_only.h"

namespace SettingsTests {
namespace {

using Spindrel::Managers::LevelManager;

constexpr const char* kSettingsButton = "Canvas/TopButtons/SettingsButton";
constexpr const char* kCloseButton = "Canvas/PopUps/Settings/Panel/CloseButton";
constexpr const char* kAudioToggle = "Canvas/PopUps/Settings/Panel/Audio/Toggle";
constexpr const char* kVibrationToggle = "Canvas/PopUps/Settings/Panel/Vibration/Toggle";
constexpr const char* kLanguageSwitch = "Canvas/PopUps/Settings/Panel/Language/Switch";
constexpr const char* kLanguageName = "Canvas/PopUps/Settings/Panel/Language/Switch/Name";
constexpr const char* kDebugButtons = "Canvas/DebugButtons";

class SettingsGame : public ButtonTests::ButtonsGame {
protected:
    // Without this a test that ends muted would pass its silence on to the next one in the same
    // process.
    ~SettingsGame() override { engine::AudioListener::isMuted = false; }

    static LevelManager& Levels() { return *LevelManager::Instance(); }
    bool IsPanelShown() { return Display().settingsParent->activeSelf(); }
    bool IsOn(const char* toggle) { return Find<engine::Toggle>(toggle).isOn(); }

    // Loads the running scene again on the same save, as a new start does.
    void Restart() {
        // The reload needs a few frames, so managers and toggles are looked up anew afterwards;
        // references taken before it may be stale.
        Levels().RestartLevel();
        runner.Step(3);
    }
};

TEST_F(SettingsGame, WithNothingSavedBothSwitchesShowOnAndNothingIsWritten) {
    StartGame();
    Tap(kSettingsButton);
    ASSERT_TRUE(IsPanelShown());
    EXPECT_TRUE(IsOn(kAudioToggle));
    EXPECT_TRUE(IsOn(kVibrationToggle));
    // Showing the defaults must not store them: a missing key and a stored 1 both read as on, and
    // just this check tells them apart.
    EXPECT_FALSE(prefs.HasKey("isAudio"));
    EXPECT_FALSE(prefs.HasKey("isVibration"));
    EXPECT_FALSE(engine::AudioListener::isMuted);
}

TEST_F(SettingsGame, ThePanelHoldsPressesFromTheGameWhileOpen) {
    StartGame();
    Tap(kSettingsButton);
    EXPECT_TRUE(Levels().isInMenu());
    Tap(kCloseButton);
    EXPECT_FALSE(IsPanelShown());
    EXPECT_FALSE(Levels().isInMenu());
}

// The switch names the language it goes to; the choice is saved and holds after a restart.
TEST_F(SettingsGame, TheLanguageSwitchGoesToEnglishAndBackAndIsSaved) {
    StartGame();
    Tap(kSettingsButton);
    EXPECT_EQ(Levels().language, "zh");
    EXPECT_EQ(Find<engine::Label>(kLanguageName).text, "English");

    Tap(kLanguageSwitch);
    EXPECT_EQ(Levels().language, "en");
    EXPECT_EQ(prefs.GetString("language", ""), "en");
    EXPECT_EQ(Find<engine::Label>(kLanguageName).text, "中文");

    Restart();
    EXPECT_EQ(Levels().language, "en");
    Tap(kSettingsButton);
    Tap(kLanguageSwitch);
    EXPECT_EQ(Levels().language, "zh");
    EXPECT_EQ(prefs.GetString("language", ""), "zh");
}

// Sound off mutes every sound of the game, is saved, and holds after a restart.
TEST_F(SettingsGame, SoundOffSurvivesARestart) {
    StartGame();
    Tap(kSettingsButton);
    Tap(kAudioToggle);
    // The fallback of -1 differs from both stored values, so a key that was never written cannot
    // pass as 0.
    EXPECT_EQ(prefs.GetInt("isAudio", -1), 0);
    EXPECT_FALSE(Levels().isAudio);
    EXPECT_TRUE(engine::AudioListener::isMuted);

    Restart();
    EXPECT_FALSE(Levels().isAudio);
    EXPECT_TRUE(engine::AudioListener::isMuted);
    // Read before the panel is opened again, so the toggle must already match the save once the
    // scene has loaded.
    EXPECT_FALSE(IsOn(kAudioToggle));
    EXPECT_TRUE(IsOn(kVibrationToggle));

    Tap(kSettingsButton);
    Tap(kAudioToggle);
    EXPECT_EQ(prefs.GetInt("isAudio", -1), 1);
    EXPECT_FALSE(engine::AudioListener::isMuted);
}

TEST_F(SettingsGame, VibrationOffStopsTheHapticsOfPresses) {
    StartGame();
    runner.Tap({270, 500});
    // Proves that a press at this point does give haptics; without it the empty list at the end
    // would show nothing.
    EXPECT_FALSE(haptics.Kinds().empty());
    Tap(kSettingsButton);
    Tap(kVibrationToggle);
    Tap(kCloseButton);
    EXPECT_EQ(prefs.GetInt("isVibration", -1), 0);
    // Drops what the first press and the button presses recorded, leaving the list to the next
    // press alone.
    haptics.Clear();
    runner.Tap({270, 500});
    // Rules out the other cause of silence, a panel that still holds the press back.
    EXPECT_FALSE(Levels().isInMenu());
    EXPECT_TRUE(haptics.Kinds().empty());
}

TEST_F(SettingsGame, TheDebugButtonsStayHiddenUnlessDebuggingIsOn) {
    // Comes before StartGame so that a value inherited from the shell running the tests cannot
    // show the buttons.
    const platform::test::ScopedEnv off("SPINDREL_DEBUG", std::nullopt);
    StartGame();
    EXPECT_FALSE(world.Find(kDebugButtons)->activeSelf());
}

TEST_F(SettingsGame, TheEnvironmentShowsTheDebugButtons) {
    const platform::test::ScopedEnv on("SPINDREL_DEBUG", "1");
    StartGame();
    EXPECT_TRUE(world.Find(kDebugButtons)->activeInHierarchy());
}

TEST(DebugOnlyTest, OnlyAOneTurnsDebuggingOn) {
    using Spindrel::UI::DebugOnly;
    EXPECT_TRUE(DebugOnly::IsDebugOn("1"));
    EXPECT_FALSE(DebugOnly::IsDebugOn("0"));
    EXPECT_FALSE(DebugOnly::IsDebugOn("true"));
    EXPECT_FALSE(DebugOnly::IsDebugOn(std::nullopt));
}

class DebugGame : public SettingsGame {
protected:
    // As a member it is set before the test body calls StartGame and lasts until the fixture is
    // destroyed.
    const platform::test::ScopedEnv debug_{"SPINDREL_DEBUG", "1"};
};

// The gift goes straight into the wallet: not saved, not earned, no milestone.
TEST_F(DebugGame, TheCoinButtonFillsTheWalletWithoutEarning) {
    StartGame();
    Tap("Canvas/DebugButtons/CoinButton");
    EXPECT_EQ(Score().money, Spindrel::UI::CoinButton::kGift);
    EXPECT_EQ(Score().wealth, 0);
    EXPECT_EQ(Score().tessalyLevel, 1);
    EXPECT_EQ(Display().moneyText->text, "10.0M");
    // The gift must reach the display as well: the gear button can be pressed now that the wallet
    // covers the price.
    EXPECT_TRUE(Display().gearButton->isInteractable);
    EXPECT_EQ(prefs.GetString("money", ""), "");
}

class ReloadButtonTest : public DebugGame, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReloadButtonTest, ReloadsTheSceneAndKeepsTheSave) {
    StartGame();
    SetMoney(500);
    // Marks the present object. A reloaded scene brings a new one with its usual name, while a
    // button that did nothing would leave "Before".
    Score().gameObject().name = "Before";
    Tap(GetParam());
    runner.Step(3);
    EXPECT_EQ(Score().gameObject().name, "ScoreManager");
    EXPECT_EQ(Score().money, 500);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ReloadButtonTest,
                         ::testing::Values("Canvas/DebugButtons/ClearPlayerPref",
                                           "Canvas/DebugButtons/RestartButton"));

TEST_F(DebugGame, TheStartButtonActsOnItsFirstPressOnly) {
    StartGame();
    // Cleared by hand so that the button has something to switch on.
    Levels().isGamePlayable = false;
    Tap("Canvas/DebugButtons/StartButton");
    Tap("Canvas/DebugButtons/StartButton");
    runner.StepSeconds(0.3);
    EXPECT_TRUE(Levels().isGamePlayable);
    // Cleared once more to expose a late press: if the third one acted, the flag would be true
    // again after the 0.3 s wait.
    Levels().isGamePlayable = false;
    Tap("Canvas/DebugButtons/StartButton");
    runner.StepSeconds(0.3);
    EXPECT_FALSE(Levels().isGamePlayable);
}

}  // namespace
}  // namespace SettingsTests
