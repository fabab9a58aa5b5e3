/*
 * Counts how often the scene's audio sources have played while two gears are merged, the result is
 * placed on the train and a new gear is bought. All the clips must exist and be silent at the
 * start, so each later count of 1 belongs to one action.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "engine/visual/audio_source.h"
#include "selection_fixture.h"
#include "ui/sound_effects.h"

namespace BoardTests {
namespace {

namespace Clips = Spindrel::SoundClips;

// How often the scene's source of a sound effect has played; -1 when the scene has none.
int Plays(std::string_view clip) {
    // Inactive sources are searched too, and the first one with the clip decides.
    for (engine::AudioSource* source :
         engine::World::Current()->FindObjectsOfType<engine::AudioSource>(true)) {
        if (source->clip == clip) return source->playCount();
    }
    return -1;
}

TEST_F(SelectionTest, BuyingMergingAndPlacingEachPlayTheirSound) {
    prefs.SetInt("tutorialPhase", 7);
    prefs.SetString("money", "1000");
    StartWithBoard({{"gearLevelsPerPlace0", 2}, {"gearLevelsPerPlace1", 2}});
    for (std::string_view clip : {Clips::kPurchase, Clips::kMerge, Clips::kPlace, Clips::kCoins,
                                  Clips::kArea, Clips::kOffline, Clips::kAdvert}) {
        EXPECT_EQ(Plays(clip), 0) << clip << " is in the scene and still";
    }

    Drag(*GearIn(WaitingSlot(0)), WaitingSlot(1).transform().position());
    EXPECT_EQ(Plays(Clips::kMerge), 1);
    // The merged gear stands in waiting slot 1, where the previous drag ended.
    Drag(*GearIn(WaitingSlot(1)), InGameSlot(0).transform().position());
    EXPECT_EQ(Plays(Clips::kPlace), 1);
    Score().AddNewGear(false, 1, 1);
    EXPECT_EQ(Plays(Clips::kPurchase), 1);
}

}  // namespace
}  // namespace BoardTests
