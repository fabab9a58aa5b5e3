// Feeds arbitrary bytes as what a player types into the name field: each byte 0x08 is a
// backspace, every other run of bytes is typed as it stands, over a character limit. The field
// keeps whole characters within the limit, and the name rules judge any text, never with a
// crash, a hang or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/ui/input_field.h"
#include "engine/world.h"
#include "ui/save_nick_button.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool isQuiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)isQuiet;
    engine::World world;
    auto* field = world.activeScene().CreateObject("name")->AddComponent<engine::InputField>();
    field->characterLimit = 12;
    field->Focus();
    std::string_view typed(reinterpret_cast<const char*>(data), size);
    while (!typed.empty()) {
        const std::size_t end = typed.find('\b');
        field->TypeText(typed.substr(0, end));
        if (end == std::string_view::npos) break;
        field->Backspace();
        typed.remove_prefix(end + 1);
    }
    (void)field->DisplayedText();
    (void)Spindrel::UI::SaveNickButton::IsAcceptedName(field->text());
    field->Blur();
    return 0;
}
