/*
 * Checks how long an AudioSource reports that it is playing, stepping a fresh world for each case,
 * and how one-shot sounds are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/visual/audio_source.h"
#include "engine/world.h"

namespace {

using engine::AudioSource;

struct PlayCase {
    std::string name;
    float clipLength;
    int framesPlaying;
};

TEST(AudioSourceTest, PlaysForTheClipLengthOrOneFrame) {
    const std::vector<PlayCase> cases = {{"no length", 0, 1}, {"a quarter second", 0.25f, 2}};
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        auto* source = world.activeScene().CreateObject("gear")->AddComponent<AudioSource>();
        source->clip = "click";
        source->clipLength = c.clipLength;
        world.Step(0.125f);
        source->Play();
        // Steps one frame fewer than expected, so the next one must end playback: 0.25 s at 0.125
        // s per frame is two frames.
        for (int frame = 1; frame < c.framesPlaying; ++frame)
            world.Step(0.125f);
        EXPECT_TRUE(source->isPlaying());
        world.Step(0.125f);
        EXPECT_FALSE(source->isPlaying());

        // A one-shot raises the count and becomes the last clip without marking the source as
        // playing.
        source->PlayOneShot("clack");
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->playCount(), 2);
        EXPECT_EQ(source->lastClip(), "clack");
    }
}

}  // namespace
