#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "board/gear_place.h"
#include "board/outside_gear.h"
#include "board/selection_manager.h"
#include "engine/assets/template.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "host/game_host.h"
#include "platform/clocks.h"
#include "platform/deployment.h"
#include "platform/headless_runner.h"
#include "platform/json_remote_config.h"
#include "platform/memory_analytics.h"
#include "platform/memory_prefs_store.h"
#include "platform/recording_services.h"
#include "platform/services.h"
#include "platform/simulated_ad_network.h"

namespace BoardTests {
namespace {

using Spindrel::LevelHelper;
using Spindrel::OutsideGear;
using Spindrel::Managers::ScoreManager;

constexpr int64_t kStartMicros = 1'700'000'000'000'000;
constexpr uint64_t kSeed = 12345;
constexpr int kMaxSplashFrames = 600;
constexpr int kDragFrames = 3;     // press on the gear, hold it over the target, release
constexpr int kSettleFrames = 36;  // the move, the merge and the late snapshot

// What a player finds after a start: the levels of the gears in every slot, by the slot's
// saved key, the live gears counted per level, and the merges made.
struct BoardState {
    std::map<std::string, std::vector<int>> slots;
    std::vector<int> counts;
    int totalMerge = 0;

    friend bool operator==(const BoardState&, const BoardState&) = default;
    friend void PrintTo(const BoardState& state, std::ostream* os) {
        for (const auto& [key, levels] : state.slots) {
            if (levels.empty()) continue;
            *os << key << ":";
            for (int level : levels)
                *os << " " << level;
            *os << "; ";
        }
        *os << "counts";
        for (std::size_t i = 0; i < state.counts.size(); ++i) {
            if (state.counts[i] != 0) *os << " L" << i + 1 << "x" << state.counts[i];
        }
        *os << "; merges " << state.totalMerge;
    }
};

std::string ValueText(int value) {
    return std::to_string(value);
}
std::string ValueText(float value) {
    return std::to_string(std::bit_cast<uint32_t>(value));  // every bit, so no two differ alike
}
std::string ValueText(const std::string& value) {
    return value;
}

std::vector<int> LevelsIn(const engine::GameObject* holder) {
    std::vector<int> levels;
    for (std::size_t i = 0; holder && i < holder->childCount(); ++i) {
        if (const OutsideGear* gear = holder->GetChild(i)->GetComponent<OutsideGear>()) {
            levels.push_back(gear->level);
        }
    }
    return levels;
}

void AddWaiting(BoardState& state, const std::string& prefix,
                const std::vector<engine::Handle<Spindrel::GearPlace>>& places) {
    for (std::size_t i = 0; i < places.size(); ++i)
        state.slots[prefix + std::to_string(i)] = LevelsIn(places[i]->gearParent.Get());
}

BoardState Observe() {
    const LevelHelper& level = *LevelHelper::Instance();
    const ScoreManager& score = *ScoreManager::Instance;
    BoardState state;
    for (std::size_t i = 0; i < level.gearParents.size(); ++i)
        state.slots["gearLevelsPerParent" + std::to_string(i)] =
            LevelsIn(level.gearParents[i].Get());
    AddWaiting(state, "gearLevelsPerPlace", level.gearPlaceParents);
    AddWaiting(state, "gearLevelsPerPlaceLv2", level.gearPlaceParentsLv2);
    state.counts = score.gearsPerLevel;
    state.totalMerge = score.totalMerge;
    return state;
}

// The gears of `state` counted per level, as long as its counts.
std::vector<int> Tally(const BoardState& state) {
    std::vector<int> tally(state.counts.size());
    for (const auto& [key, levels] : state.slots) {
        for (int level : levels) {
            if (level >= 1 && static_cast<std::size_t>(level) <= tally.size()) ++tally[level - 1];
        }
    }
    return tally;
}

// Every saved key with its value, as one text.
std::string StoreText(const platform::MemoryPrefsStore& prefs) {
    std::string text;
    for (const engine::PrefEntry& entry : prefs.Entries()) {
        text += entry.key + '=' + std::to_string(entry.value.index()) + ':';
        std::visit([&](const auto& value) { text += ValueText(value); }, entry.value);
        text += '\n';
    }
    return text;
}

// One launch of the real game on `prefs`, from the splash to the game scene's start-up. The
// wall clock stands still, so that a quit in one frame saves what a quit in the next does.
class Launch {
public:
    Launch(platform::Services services, platform::MemoryPrefsStore& prefs)
        : host(WithPrefs(services, prefs), {.seed = kSeed}) {
        EXPECT_EQ(host.Boot(), "");
        for (int frame = 0; world.activeScene().name() == "Splash"; ++frame) {
            if (frame == kMaxSplashFrames) {
                ADD_FAILURE() << "the splash never ended";
                return;
            }
            runner.Step();
        }
        runner.Step(2);
    }

    host::GameHost host;
    engine::World& world = host.world();
    platform::HeadlessRunner& runner = host.runner();

private:
    static platform::Services WithPrefs(platform::Services services,
                                        platform::MemoryPrefsStore& prefs) {
        services.prefs = &prefs;
        return services;
    }
};

// A drag from one slot to another: the board before, the gears it moves and the board after.
struct DragCase {
    const char* name;
    std::vector<std::pair<std::string, int>> saved;  // slot key and level
    std::string from;
    std::string to;
    std::map<std::string, std::vector<int>> after;  // the slots that change
    int merges;
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

engine::GameObject& SlotOf(const std::string& key) {
    const LevelHelper& level = *LevelHelper::Instance();
    const auto index = [&](const char* prefix) {
        return static_cast<std::size_t>(std::stoi(key.substr(std::string(prefix).size())));
    };
    if (key.starts_with("gearLevelsPerParent")) {
        return *level.gearParents.at(index("gearLevelsPerParent"))->parent();
    }
    return level.gearPlaceParents.at(index("gearLevelsPerPlace"))->gameObject();
}

// Quits the game at every frame of a drag, then starts it again on what it saved: each start
// finds the board as it was before the drag or as it is after it, with the counts and the
// merge counter of that same board, never a gear more or less.
class BoardQuitTest : public ::testing::Test, public ::testing::WithParamInterface<DragCase> {
protected:
    BoardQuitTest() {
        services.remote = &remote;
        services.analytics = &analytics;
        services.clock = &clock;
        services.haptics = &haptics;
        services.review = &review;
        services.ads = &ads;
        services.deployment = &deployment;
        remote.Set("splashWaitTime", 0.05);
    }

    platform::MemoryPrefsStore SavedBoard() const {
        platform::MemoryPrefsStore prefs;
        prefs.SetInt("tutorialPhase", 7);
        std::map<int, int> counts;
        for (const auto& [key, level] : GetParam().saved) {
            prefs.SetInt(key, level);
            ++counts[level];
        }
        for (const auto& [level, count] : counts)
            prefs.SetInt("gearsPerLevel_count" + std::to_string(level - 1), count);
        return prefs;
    }

    // Plays frame `frame` of the drag; frames past its end only let time pass.
    void PlayFrame(Launch& game, int frame) {
        const DragCase& c = GetParam();
        engine::Vec2 at;
        if (frame == 0) {
            ASSERT_TRUE(platform::HeadlessRunner::ScreenPointOf(
                SlotOf(c.from).GetComponentInChildren<OutsideGear>()->gameObject(), at));
            game.runner.Press(at);
        } else if (frame == 1) {
            ASSERT_TRUE(Spindrel::Managers::SelectionManager::Instance()->PointerToHoldOver(
                SlotOf(c.to).transform().position(), at));
            game.runner.Move(at);
        } else if (frame == 2) {
            game.runner.Release();
        }
        game.runner.Step();
    }

    // The stores left by `frames` frames of the drag: as they were after the last frame (the
    // process was killed), and after the player closed the game.
    std::pair<platform::MemoryPrefsStore, platform::MemoryPrefsStore> StoresAfter(int frames) {
        platform::MemoryPrefsStore prefs = SavedBoard();
        Launch game(services, prefs);
        for (int frame = 0; frame < frames; ++frame)
            PlayFrame(game, frame);
        platform::MemoryPrefsStore killed = prefs;
        game.runner.Quit();
        return {killed, prefs};
    }

    // What a start on `saved` finds; a store seen before is not started again.
    const BoardState& Restart(platform::MemoryPrefsStore saved) {
        const std::string text = StoreText(saved);
        auto found = _starts.find(text);
        if (found != _starts.end()) return found->second;
        Launch again(services, saved);
        return _starts.emplace(text, Observe()).first->second;
    }

    platform::JsonRemoteConfig remote;
    platform::MemoryAnalytics analytics;
    platform::SettableClock clock{kStartMicros};
    platform::RecordingHaptics haptics;
    platform::RecordingReview review;
    platform::SimulatedAdNetwork ads;
    platform::Deployment deployment =
        platform::Deployment::Load(engine::TemplateLibrary::AssetRoot());
    platform::Services services;

private:
    std::map<std::string, BoardState> _starts;  // by the text of the store started on
};

TEST_P(BoardQuitTest, EveryStartFindsTheBoardBeforeOrAfterTheDrag) {
    const BoardState before = Restart(StoresAfter(0).first);
    BoardState after = before;
    for (const auto& [key, levels] : GetParam().after)
        after.slots[key] = levels;
    after.counts = Tally(after);
    after.totalMerge += GetParam().merges;
    ASSERT_EQ(Tally(before), before.counts) << "the saved board itself";

    bool isAfter = false;
    for (int frames = 0; frames <= kDragFrames + kSettleFrames; ++frames) {
        const auto [killed, quit] = StoresAfter(frames);
        for (bool isQuit : {false, true}) {
            SCOPED_TRACE(std::to_string(frames) + " frames, " + (isQuit ? "quit" : "killed"));
            const BoardState found = Restart(isQuit ? quit : killed);
            EXPECT_EQ(Tally(found), found.counts) << "the counts disagree with the board";
            const bool isBefore = found == before;
            if (!isBefore) {
                EXPECT_EQ(found, after) << "neither the board before nor after";
            }
            EXPECT_FALSE(isAfter && isBefore) << "the board went back";
            isAfter = isAfter || found == after;
        }
    }
    EXPECT_TRUE(isAfter) << "the drag never took effect";
}

INSTANTIATE_TEST_SUITE_P(
    Drags, BoardQuitTest,
    ::testing::Values(DragCase{"MergeOfTwoWaitingGears",
                               {{"gearLevelsPerPlace0", 3},
                                {"gearLevelsPerPlace1", 3},
                                {"gearLevelsPerParent1", 2}},
                               "gearLevelsPerPlace0",
                               "gearLevelsPerPlace1",
                               {{"gearLevelsPerPlace0", {}}, {"gearLevelsPerPlace1", {4}}},
                               1},
                      DragCase{"PlacementOnTheTrain",
                               {{"gearLevelsPerPlace2", 2}, {"gearLevelsPerParent0", 1}},
                               "gearLevelsPerPlace2",
                               "gearLevelsPerParent1",
                               {{"gearLevelsPerPlace2", {}}, {"gearLevelsPerParent1", {2}}},
                               0},
                      DragCase{"PlacementIntoAWaitingSlot",
                               {{"gearLevelsPerPlace0", 5}},
                               "gearLevelsPerPlace0",
                               "gearLevelsPerPlace2",
                               {{"gearLevelsPerPlace0", {}}, {"gearLevelsPerPlace2", {5}}},
                               0}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace BoardTests
