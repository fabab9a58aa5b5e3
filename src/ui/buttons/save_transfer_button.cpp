/*
 * Moves the whole save between the preference store and one file whose path comes from the
 * platform services. A press either exports or imports, depending on isImport, and both report
 * through the message label. Export replaces the file only after a complete write, and import
 * replaces the store only after the text has been parsed.
 */
#include "ui/buttons/save_transfer_button.h"

#include <fstream>
#include <sstream>

#include "config/save_export.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/prefs.h"
#include "engine/ui/label.h"
#include "game/level_manager.h"
#include "platform/services.h"

namespace Spindrel::UI {
namespace {

const std::filesystem::path& ExportFile() {
    return platform::CurrentServices().saveExportFile;
}

}  // namespace

void SaveTransferButton::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "enabled", "isImport", "message"});
    values.Read("isImport", isImport);
    values.Read("message", message);
}

void SaveTransferButton::Start() {
    if (!ExportFile().empty()) Show("存档文件：" + ExportFile().string());
}

void SaveTransferButton::DoAction() {
    // An empty path means there is no file to exchange, so the press does nothing; Start likewise
    // leaves the label alone.
    if (ExportFile().empty()) return;
    if (isImport) {
        Import();
    } else {
        Export();
    }
}

void SaveTransferButton::Show(const std::string& text) {
    if (engine::Label* label = message.Get()) label->text = text;
}

void SaveTransferButton::Export() {
    engine::PrefsStore* prefs = engine::PlayerPrefs::Store();
    const platform::WallClock* clock = platform::CurrentServices().clock;
    if (!prefs || !clock) return;
    std::string error;
    std::optional<std::string> text = ExportSave(prefs->Entries(), clock->NowUnixMicros(), error);
    // The document is written beside the target first: for "save.json" that is "save.json.tmp".
    const std::filesystem::path temp = ExportFile().string() + ".tmp";
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (text) out << *text;
    std::error_code ec;
    // The rename waits for a good flush, so a failed write leaves the earlier export as it was.
    if (text && out.flush().good()) std::filesystem::rename(temp, ExportFile(), ec);
    if (!text || !out || ec) {
        std::filesystem::remove(temp, ec);
        Show("无法导出：" + ExportFile().string());
        return;
    }
    Show("已导出：" + ExportFile().string());
}

void SaveTransferButton::Import() {
    engine::PrefsStore* prefs = engine::PlayerPrefs::Store();
    if (!prefs) return;
    // Binary mode, as in Export, keeps line endings from being translated on the way.
    std::ifstream in(ExportFile(), std::ios::binary);
    if (!in) {
        Show("无法导入：" + ExportFile().string());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<std::vector<engine::PrefEntry>> entries = ReadSaveExport(text.str(), error);
    // The short circuit keeps ReplaceAll from running on text that did not parse; error then holds
    // the reason from whichever step refused.
    if (!entries || !prefs->ReplaceAll(*entries, error)) {
        Show("无法导入：" + ExportFile().string() + "\n" + error);
        return;
    }
    if (Managers::LevelManager* levels = Managers::LevelManager::Instance()) levels->RestartLevel();
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::SaveTransferButton)
