#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "game/last_login_time.h"

namespace Spindrel {

// Remembers when the game was last left ("LAST_LOGIN_TIME", written on pause and quit) and
// measures the time away on every start and resume; a resume after the tutorial opens the
// offline-earnings pop-up. The wall clock is the installed services' one, read in the time
// zone in force; without a clock nothing is saved or measured.
//
// After the tutorial each absence joins the unpaid time away ("unpaidOfflineMinutes"), which
// the pop-up pays: an absence that comes while an earlier one waits for its pay adds to it.
class DateMaster : public engine::ComponentOf<DateMaster> {
public:
    static inline engine::Handle<DateMaster> Instance;  // the last one created

    LocalDateTime currentDate;  // the last start or resume
    int64_t difference = 0;     // microseconds from the saved leave to currentDate
    int32_t unpaidMinutes = 0;  // paying minutes of the absences not paid yet

    // The time away of this start is measured here, in the creation step, so that the score
    // manager's first frame, which may open the pop-up at once, finds it whatever the order of
    // first frames.
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static void SetLastLoginTime(std::string_view date);
    // The saved text; empty when the game was never left.
    static std::string GetLastLoginTime();

    // `minutes` of the unpaid time away have been paid.
    void MarkPaid(int32_t minutes);

private:
    // currentDate = now, and the time away from a readable saved leave; false without one.
    bool MeasureAbsence();
    // After the tutorial the absence just measured joins the unpaid time; false during it.
    bool AddAbsenceToUnpaid();
    void SetUnpaid(int32_t minutes);
    static void SaveNow();
};

}  // namespace Spindrel
