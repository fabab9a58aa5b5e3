/*
 * Keeps the time of leaving and the unpaid minutes in PlayerPrefs. Pause and quit write the time;
 * Awake and resume read it back, measure the gap and, after the tutorial, add its paying minutes
 * to the unpaid total, from which MarkPaid takes them off. MeasureAbsence must succeed before
 * AddAbsenceToUnpaid, which reads the difference it leaves.
 */
#include "game/date_master.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "config/saved_keys.h"
#include "engine/assets/component_registry.h"
#include "engine/prefs.h"
#include "game/offline_earnings_math.h"
#include "platform/services.h"
#include "ui/ui_manager.h"

namespace Spindrel {
namespace {

using engine::PlayerPrefs;

const platform::WallClock* Clock() {
    return platform::CurrentServices().clock;
}

}  // namespace

void DateMaster::Awake() {
    Instance = this;
    // A negative saved count becomes 0, which keeps the room computed in AddAbsenceToUnpaid from
    // overflowing.
    unpaidMinutes = std::max(PlayerPrefs::GetInt(SavedKeys::kUnpaidOfflineMinutes, 0), 0);
    if (MeasureAbsence()) AddAbsenceToUnpaid();
}

void DateMaster::OnApplicationPause(bool paused) {
    if (paused) {
        SaveNow();
        return;
    }
    if (!MeasureAbsence() || !AddAbsenceToUnpaid()) return;
    if (Managers::UIManager* ui = Managers::UIManager::Instance.Get()) {
        StartCoroutine(ui->OpenOfflineEarningPopUp());
    }
}

void DateMaster::OnApplicationQuit() {
    SaveNow();
}

void DateMaster::SetLastLoginTime(std::string_view date) {
    PlayerPrefs::SetString(SavedKeys::kLastLoginTime, date);
}

std::string DateMaster::GetLastLoginTime() {
    return PlayerPrefs::GetString(SavedKeys::kLastLoginTime, "");
}

bool DateMaster::MeasureAbsence() {
    const platform::WallClock* clock = Clock();
    if (!clock) return false;
    currentDate = LocalNow(*clock);
    if (!PlayerPrefs::HasKey(SavedKeys::kLastLoginTime)) return false;
    std::optional<LocalDateTime> left = DecodeLastLoginTime(GetLastLoginTime(), *clock);
    if (!left) return false;
    difference = MicrosBetween(currentDate, *left);
    return true;
}

void DateMaster::MarkPaid(int32_t minutes) {
    // Never takes off more than is owed: with 30 unpaid, 45 paid leaves 0, and a negative count
    // changes nothing.
    SetUnpaid(unpaidMinutes - std::clamp(minutes, 0, unpaidMinutes));
}

bool DateMaster::AddAbsenceToUnpaid() {
    const bool isTutorialDone =
        PlayerPrefs::GetInt(SavedKeys::kTutorialPhase, 0) > SavedKeys::kLastTutorialPhase;
    if (!isTutorialDone) return false;
    // Caps the sum at the int32_t maximum: with only 5 minutes of room, an absence of 60 adds 5.
    const int32_t room = std::numeric_limits<int32_t>::max() - unpaidMinutes;
    SetUnpaid(unpaidMinutes + std::min(PayingMinutes(difference), room));
    return true;
}

void DateMaster::SetUnpaid(int32_t minutes) {
    if (minutes == unpaidMinutes) return;
    unpaidMinutes = minutes;
    PlayerPrefs::SetInt(SavedKeys::kUnpaidOfflineMinutes, minutes);
}

void DateMaster::SaveNow() {
    if (const platform::WallClock* clock = Clock()) {
        SetLastLoginTime(EncodeLastLoginTime(LocalNow(*clock)));
    }
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::DateMaster)
