/*
 * Checks the text for lost time at its edges: under a minute, exact units, and remainders that
 * must be dropped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ui/restored_save_text.h"

namespace {

TEST(RestoredSaveTextTest, SaysHowMuchTimeWasLostInTheTwoLargestUnits) {
    const std::string head = "存档无法读取，已用备份恢复。";
    struct Case {
        int64_t seconds;
        const char* shown;  // after the head
    };
    // Units round down and a zero second unit is left out: 7 min 30 s reads as 7 minutes.
    for (const Case& c : {
             Case{0, "丢失了不到1分钟的进度。"},
             Case{59, "丢失了不到1分钟的进度。"},
             Case{7 * 60 + 30, "丢失了约7分钟的进度。"},
             Case{3600, "丢失了约1小时的进度。"},
             Case{2 * 3600 + 5 * 60 + 59, "丢失了约2小时5分钟的进度。"},
             Case{3 * 86400 + 4 * 3600 + 59 * 60, "丢失了约3天4小时的进度。"},
             Case{2 * 86400, "丢失了约2天的进度。"},
         }) {
        EXPECT_EQ(Spindrel::RestoredSaveText(c.seconds), head + c.shown) << c.seconds;
    }
}

}  // namespace
