/*
 * Builds the notice about a restored save, with the loss cut down to whole minutes.
 */
#include "ui/restored_save_text.h"

#include <algorithm>

namespace Spindrel {
namespace {

// The two largest units that apply, to the minute: "3天4小时", "2小时5分钟", "7分钟".
std::string DurationText(int64_t seconds) {
    const int64_t minutes = seconds / 60;
    const int64_t hours = minutes / 60;
    const int64_t days = hours / 24;
    auto piece = [](int64_t count, const char* unit) {
        return count > 0 ? std::to_string(count) + unit : std::string();
    };
    // 97200 seconds are 1620 minutes or 27 hours, so this gives "1天3小时"; exactly one day gives
    // "1天", because a zero piece is empty.
    if (days > 0) return piece(days, "天") + piece(hours % 24, "小时");
    if (hours > 0) return piece(hours, "小时") + piece(minutes % 60, "分钟");
    return piece(minutes, "分钟");
}

}  // namespace

std::string RestoredSaveText(int64_t lostSeconds) {
    const std::string head = "存档无法读取，已用备份恢复。";
    // Negative values end here too; below a minute DurationText would return an empty string.
    if (lostSeconds < 60) return head + "丢失了不到1分钟的进度。";
    return head + "丢失了约" + DurationText(std::max<int64_t>(0, lostSeconds)) + "的进度。";
}

}  // namespace Spindrel
