/*
 * Checks that openings saved earlier are in force after a start, on both level templates and in
 * whatever order the level root and the areas run their first frames. Saved flags go in before the
 * board starts; the tests then compare the slot locks with the layout tables below. An opened area
 * is gone from the level and its slots are free, while a closed one keeps its slots locked. The
 * last tests reload the scene after a real tap and save areas that the level does not list.
 */
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "area_fixture.h"
#include "engine/world.h"

namespace BoardTests {
namespace {

using Spindrel::ExpandArea;
using Spindrel::LockedArea;

constexpr std::size_t kAreaCount = 5;
// Area 4 lies inside the extension on both templates, so it is shown only once the extension is
// open.
constexpr std::size_t kExtensionArea = 4;
using AreaSlots = std::vector<std::vector<std::size_t>>;  // in-game slots of each locked area

// The layouts of the two level templates: board 1 opens its top row, board 2 its start slot
// (and, on the conveyor level, the slot beside it).
const AreaSlots kConveyorSlots = {{3, 4}, {5}, {8}, {11}, {9, 10}};
// The outer index is the area and the inner values are its slots: area 1 is slot 5 on the conveyor
// but slots 6 and 7 here.
const AreaSlots kPiggySlots = {{4, 5}, {6, 7}, {9}, {10}, {11}};

struct ReplayCase {
    const char* name;
    std::vector<std::size_t> openAreas;
    bool isExtensionOpen;
    friend void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }
};

// Every save is replayed on both templates; the bool picks the piggy level when true.
class ReplayTest : public AreaTest,
                   public ::testing::WithParamInterface<std::tuple<bool, ReplayCase>> {};

TEST_P(ReplayTest, SavedOpeningsAreOpenAfterStartAndTheRestStaysClosed) {
    const auto& [isPiggy, c] = GetParam();
    for (std::size_t area : c.openAreas)
        SaveOpened("isLockedAreaUnlocked", static_cast<int>(area));
    if (c.isExtensionOpen) SaveOpened("isExpandAreaUnlocked", 0);
    StartWithBoard({}, false, isPiggy);
    runner.Step();  // areas shown by a replayed extension start on the next frame

    const AreaSlots& slots = isPiggy ? kPiggySlots : kConveyorSlots;
    // Begins with every slot free, so slots that belong to no area must be free as well. On the
    // conveyor with area 0 open, slots 3 and 4 are free, 5, 8, 9, 10 and 11 are locked, and the
    // rest stay false.
    std::vector<bool> expectedLocks(Level().gearParents.size(), false);
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        const bool isOpen = std::ranges::find(c.openAreas, area) != c.openAreas.end();
        EXPECT_EQ(Locked(area) == nullptr, isOpen) << "area " << area;
        for (std::size_t slot : slots[area])
            expectedLocks[slot] = !isOpen;
    }
    EXPECT_EQ(SlotLocks(), expectedLocks);
    EXPECT_EQ(Expand() == nullptr, c.isExtensionOpen);
    // An opened inner area is null and has no root to look at. A closed one must be shown exactly
    // when the extension is open, as in the case with area 2 and the extension.
    if (const LockedArea* inner = Locked(kExtensionArea)) {
        EXPECT_EQ(inner->gameObject().parent()->activeSelf(), c.isExtensionOpen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ReplayTest,
    ::testing::Combine(::testing::Bool(),
                       ::testing::Values(ReplayCase{"FreshGame", {}, false},
                                         ReplayCase{"FirstArea", {0}, false},
                                         ReplayCase{"BoardOne", {0, 1}, false},
                                         ReplayCase{"ExtensionShowsItsClosedArea", {2}, true},
                                         ReplayCase{"ExtensionAndItsArea", {kExtensionArea}, true},
                                         ReplayCase{"Everything", {0, 1, 2, 3, 4}, true})),
    [](const auto& tested) {
        return std::string(std::get<0>(tested.param) ? "Piggy" : "Conveyor") +
               std::get<1>(tested.param).name;
    });

// The level root replays saved openings on the same first frame as the areas' own, in either
// order.
struct OrderCase {
    const char* name;
    // Receives the area under test and the extension, and makes the calls of the first frame in
    // one fixed order.
    std::function<void(LockedArea&, ExpandArea&)> firstFrames;
    std::size_t area;  // whose slots must be free
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class StartOrderTest : public AreaTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(StartOrderTest, AReplayedOpeningKeepsItsSlotsFree) {
    const OrderCase& c = GetParam();
    StartWithBoard({});
    LockedArea* area = Locked(c.area);
    ASSERT_TRUE(area && Expand());
    // The calls are made directly and the locks read straight after them, with no frame stepped
    // between, so the order in the case is what decides the result.
    GetParam().firstFrames(*area, *Expand());
    for (std::size_t slot : kConveyorSlots[c.area])
        EXPECT_FALSE(IsSlotLocked(slot)) << "slot " << slot;
}

INSTANTIATE_TEST_SUITE_P(Orders, StartOrderTest,
                         ::testing::Values(OrderCase{"ReplayBeforeTheAreasStart",
                                                     [](LockedArea& area, ExpandArea&) {
                                                         area.Unlock();
                                                         // The area has been opened by now, so its start must
                                                         // not lock slots 3 and 4 again.
                                                         area.Start();
                                                     },
                                                     0},
                                           OrderCase{"ReplayAfterTheAreasStart",
                                                     [](LockedArea& area, ExpandArea&) {
                                                         area.Start();
                                                         // Here the locks set by the start are already in
                                                         // place and the opening has to lift them.
                                                         area.Unlock();
                                                     },
                                                     0},
                                           OrderCase{"ReplayBeforeTheExtensionStarts",
                                                     [](LockedArea& area, ExpandArea& extension) {
                                                         area.Unlock();
                                                         // An extension that is not bought keeps the slots of
                                                         // its hidden area locked. Its start must leave out 9
                                                         // and 10 here, because area 4 was opened first.
                                                         extension.Start();
                                                     },
                                                     kExtensionArea},
                                           OrderCase{"ExtensionReplayedBeforeItStarts",
                                                     [](LockedArea& area, ExpandArea& extension) {
                                                         area.Unlock();
                                                         // With the extension opened too, its late start
                                                         // finds nothing left to hide or lock.
                                                         extension.Unlock();
                                                         extension.Start();
                                                     },
                                                     kExtensionArea},
                                           OrderCase{"ReplayAfterTheExtensionStarts",
                                                     [](LockedArea& area, ExpandArea& extension) {
                                                         extension.Start();
                                                         area.Unlock();
                                                     },
                                                     kExtensionArea}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(AreaTest, AfterARestartATappedAreaIsOpenAndItsSlotsTakeGears) {
    SaveMoney("600");
    // A gear of level 1 waits in place 0, to be dragged into the freed slot after the restart.
    StartWithBoard({{"gearLevelsPerPlace0", 1}});
    TapOn(Locked(0));
    // Loading replaces the level, so areas, slots and the gear are looked up again afterwards and
    // no earlier pointer is used.
    world.LoadScene("GameSceneConveyor");
    runner.Step(3);  // the load, the level root's creation, its first frame

    EXPECT_EQ(Locked(0), nullptr);
    EXPECT_NE(Locked(1), nullptr);
    EXPECT_FALSE(IsSlotLocked(3));
    Spindrel::OutsideGear* gear = GearIn(WaitingSlot(0));
    ASSERT_NE(gear, nullptr);
    // The drag shows that the slot accepts a gear in play, beyond its lock flag being off.
    Drag(*gear, InGameSlot(3).transform().position());
    ExpectAtRestIn(*gear, InGameSlot(3));
    EXPECT_EQ(Score().gearLevelsPerParent[3], 1);
}

TEST_F(AreaTest, AnAreaOutsideTheLevelsListSetsNoFlagButEveryFlagIsSaved) {
    StartWithBoard({});
    // These components are in neither of the level's lists, so no index matches them and no flag
    // may change. The save must still be written for every area.
    engine::GameObject* stray = world.activeScene().CreateObject("StrayArea");
    Score().UnlockArea(*stray->AddComponent<LockedArea>());
    Score().UnlockExpandArea(*stray->AddComponent<ExpandArea>());

    // A vector built from a count alone holds zeros, so this expects five closed areas.
    EXPECT_EQ(Score().isLockedAreaUnlocked, std::vector<int32_t>(kAreaCount));
    for (std::size_t i = 0; i < kAreaCount; ++i) {
        EXPECT_TRUE(prefs.HasKey("isLockedAreaUnlocked" + std::to_string(i))) << i;
    }
    EXPECT_TRUE(prefs.HasKey("isExpandAreaUnlocked0"));
}

}  // namespace
}  // namespace BoardTests
