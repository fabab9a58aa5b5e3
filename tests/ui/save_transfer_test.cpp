/*
 * Exports and imports a save through the settings panel, using a real file in a temporary
 * directory. The fixture puts that path into the platform services before the game starts; the
 * tests then press the buttons and read the result from the panel's message, the live score and
 * the stored prefs.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "buttons_fixture.h"
#include "config/save_export.h"
#include "engine/ui/label.h"
#include "platform/test_support.h"

namespace SaveTransferTests {
namespace {

constexpr const char* kSettingsButton = "Canvas/TopButtons/SettingsButton";
constexpr const char* kExport = "Canvas/PopUps/Settings/Panel/Save/Export";
constexpr const char* kImport = "Canvas/PopUps/Settings/Panel/Save/Import";
constexpr const char* kMessage = "Canvas/PopUps/Settings/Panel/SaveMessage";

// The game with a front end that names a file for the settings' export and import.
class SaveTransferGame : public ButtonTests::ButtonsGame {
protected:
    // Changes one field on a copy of the current services, so the others stay installed. Both path
    // members are already built when this body runs.
    SaveTransferGame() {
        platform::Services services = platform::CurrentServices();
        services.saveExportFile = file;
        platform::InstallServices(services);
    }

    std::string Message() { return Find<engine::Label>(kMessage).text; }

    void OpenSettings() {
        // Pressed just when the panel is closed, so calling this again is harmless.
        if (!Display().settingsParent->activeSelf()) Tap(kSettingsButton);
    }

    // Must stay above file, whose initialiser uses it.
    platform::test::TempDir dir;
    std::filesystem::path file = dir / "save-export.json";
};

TEST_F(SaveTransferGame, ThePanelSaysWhereTheFileIsAndAnExportComesBackOnImport) {
    StartGame();
    SetMoney(1500);
    OpenSettings();
    EXPECT_EQ(Message(), "存档文件：" + file.string());
    Tap(kExport);
    EXPECT_EQ(Message(), "已导出：" + file.string());
    std::string error;
    auto exported = Spindrel::ReadSaveExport(platform::test::ReadFile(file), error);
    ASSERT_TRUE(exported) << error;

    SetMoney(99);
    // Not in the export, so it must vanish: an import replaces the prefs instead of merging into
    // them.
    prefs.SetInt("strayKey", 1);
    OpenSettings();
    Tap(kImport);
    runner.Step(3);  // the scene reloads on the imported save
    EXPECT_EQ(Score().money, 1500);
    EXPECT_FALSE(prefs.HasKey("strayKey"));
}

TEST_F(SaveTransferGame, ARefusedFileChangesNothingAndSaysWhy) {
    StartGame();
    SetMoney(700);
    platform::test::WriteFile(file, "{\"game\": \"Other\", \"format\": 1}");
    // Taken before the import to show that no key was added or lost.
    const std::vector<engine::PrefEntry> before = prefs.Entries();
    OpenSettings();
    Tap(kImport);
    EXPECT_EQ(Message(), "无法导入：" + file.string() + "\nis not a save of Spindrel");
    EXPECT_EQ(prefs.Entries().size(), before.size());
    EXPECT_EQ(prefs.GetString("money", ""), "700");
    EXPECT_EQ(Score().money, 700);
}

}  // namespace
}  // namespace SaveTransferTests
