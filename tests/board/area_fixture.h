#pragma once

#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "board/expand_area.h"
#include "board/gear_rotate_parent.h"
#include "board/locked_area.h"
#include "board/slot_lookup.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "platform/ad_policy.h"
#include "selection_fixture.h"

namespace BoardTests {

// The real game past its tutorial and first offers, on an advert network that is ready at
// once, with the areas of the level templates tapped through the pointer.
class AreaTest : public SelectionTest {
protected:
    static constexpr platform::AdPolicy kQuickAds{
        .initSeconds = 0, .loadSeconds = 0, .watchSeconds = 0.5f};
    static constexpr double kAdvertSeconds = 1;  // long enough for a shown advert to end

    AreaTest() {
        ads.SetPolicy(kQuickAds);
        prefs.SetInt("tutorialPhase", 7);
        prefs.SetInt("isAutoClickerOfferShowed", 1);
        prefs.SetInt("isIncomeOfferShowed", 1);
    }

    void SaveMoney(const char* money) { prefs.SetString("money", money); }
    // A wallet of 5000 and adverts that end with `result`; analytics cleared after start-up.
    void StartWithAdvertsEnding(platform::BrindleRewardedAdResult result) {
        platform::AdPolicy policy = kQuickAds;
        policy.result = result;
        ads.SetPolicy(policy);
        SaveMoney("5000");
        StartWithBoard({});
        analytics.Clear();
    }
    void SaveOpened(const char* family, int index) {
        prefs.SetInt(std::string(family) + std::to_string(index), 1);
    }

    Spindrel::LockedArea* Locked(std::size_t i) { return Level().lockedAreas.at(i).Get(); }
    Spindrel::ExpandArea* Expand() { return Level().expandAreas.at(0).Get(); }

    bool IsSlotLocked(std::size_t slot) {
        return Spindrel::RotateParentUnder(InGameSlot(slot))->isLocked;
    }
    std::vector<bool> SlotLocks() {
        std::vector<bool> locks;
        for (std::size_t i = 0; i < Level().gearParents.size(); ++i)
            locks.push_back(IsSlotLocked(i));
        return locks;
    }

    // Turns the camera to the board that holds `object`, then taps the object's screen point.
    void TapOn(const engine::GameObject& object) {
        const engine::GameObject* board = &object;
        while (board->parent() && board->parent() != &Level().gameObject())
            board = board->parent();
        engine::Transform& camera = engine::Camera::main()->transform();
        const engine::Vec3 at = camera.position();
        camera.SetPosition({board->transform().position().x, at.y, at.z});
        runner.Tap(ScreenOf(object));
    }
    template <class Area>
    void TapOn(Area* area) {
        ASSERT_NE(area, nullptr);
        TapOn(area->gameObject());
    }

    // The area events since the analytics were last cleared, as "type level key=value ...".
    std::vector<std::string> AreaEvents() const {
        static const std::set<std::string> kTypes = {"area_unlocked", "expand_area", "rw_tapped",
                                                     "rw_completed",  "rw_skipped",  "rw_failed"};
        std::vector<std::string> events;
        for (const platform::AnalyticsRecord& record : analytics.Records()) {
            if (!kTypes.contains(record.type)) continue;
            std::string text = record.type + " " + std::to_string(record.level);
            for (const auto& [key, value] : record.params) {
                text += " " + key + "=" + std::get<std::string>(value);
            }
            events.push_back(text);
        }
        return events;
    }
};

// One advert result, whether it opens the area, and the area events it sends.
struct AdvertCase {
    const char* name;
    platform::BrindleRewardedAdResult result;
    bool isOpened;
    std::vector<std::string> events;
    friend void PrintTo(const AdvertCase& c, std::ostream* os) { *os << c.name; }
};

// The three advert results for an area whose advert has `source` and analytics `level`; a
// finished advert ends with `openEvent`.
inline std::vector<AdvertCase> AdvertCases(const std::string& source, int level,
                                           const std::string& openEvent) {
    using platform::BrindleRewardedAdResult;
    std::string tail = ' ' + std::to_string(level);
    tail += " source=" + source;
    return {
        {"Finished",
         BrindleRewardedAdResult::Finished,
         true,
         {"rw_tapped" + tail, "rw_completed" + tail, openEvent}},
        {"Skipped",
         BrindleRewardedAdResult::Skipped,
         false,
         {"rw_tapped" + tail, "rw_skipped" + tail}},
        {"Failed",
         BrindleRewardedAdResult::Failed,
         false,
         {"rw_tapped" + tail, "rw_failed" + tail}},
    };
}

}  // namespace BoardTests
