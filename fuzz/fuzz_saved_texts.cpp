// Feeds arbitrary bytes to every reader of saved texts and remote list texts: the money text,
// the last-leave time, the area price and level lists, and the name rules a saved or typed
// player name meets. Each must give a value or none, never a crash, a hang or a sanitizer
// report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/money_text.h"
#include "config/number_text.h"
#include "game/last_login_time.h"
#include "platform/clocks.h"
#include "ui/leader_board_manager.h"
#include "ui/save_nick_button.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const platform::SettableClock clock(1'700'000'000'000'000);
    (void)Spindrel::ParseMoneyText(text);
    (void)Spindrel::ReadWholeNumberList<int64_t>(text, {600, 0, 2500}, 0);
    (void)Spindrel::ReadWholeNumberList<int32_t>(text, {}, INT32_MIN);
    (void)Spindrel::DecodeLastLoginTime(text, clock);
    (void)Spindrel::UI::SaveNickButton::IsAcceptedName(text);
    (void)Spindrel::Managers::LeaderBoardManager::IsRivalName(text);
    return 0;
}
