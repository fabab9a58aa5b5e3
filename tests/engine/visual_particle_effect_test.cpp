/*
 * Checks when a ParticleEffect starts and stops, counting frames of 0.125 s against a duration of
 * 0.5 s. Plays come from the test directly, from another component's Update, or from showing the
 * object again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/visual/particle_effect.h"
#include "engine/world.h"

namespace {

using engine::ParticleEffect;

// Plays the effect from its own update, which runs before the effect's.
class Player : public engine::ComponentOf<Player> {
public:
    void Update() override {
        // Arming lasts for one frame, so the effect is not restarted on every update.
        if (isArmed) effect->Play();
        isArmed = false;
    }
    ParticleEffect* effect = nullptr;
    bool isArmed = false;
};

class ParticleEffectTest : public ::testing::Test {
protected:
    ParticleEffectTest() {
        player = world.activeScene().CreateObject("player")->AddComponent<Player>();
        effect = world.activeScene().CreateObject("spark")->AddComponent<ParticleEffect>();
        player->effect = effect;
        effect->duration = 0.5f;
        world.Step(kFrame);
    }
    static constexpr float kFrame = 0.125f;

    engine::World world;
    Player* player = nullptr;
    ParticleEffect* effect = nullptr;
};

// The frame count is the duration divided by the scaled step: 0.5 / 0.125 = 4, or 0.5 / 0.0625 = 8
// at half speed.
struct StopCase {
    std::string name;
    float timeScale;
    bool isPlayedInFrame;
    int framesPlaying;
};

TEST_F(ParticleEffectTest, StopsByItselfAfterItsDurationOfGameTime) {
    const std::vector<StopCase> cases = {
        {"normal time", 1, false, 4},
        {"half speed", 0.5f, false, 8},
        {"played during a frame", 1, true, 4},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.time().timeScale = c.timeScale;
        if (c.isPlayedInFrame) {
            player->isArmed = true;
            // The frame that calls Play uses up none of the duration; four more must follow before
            // the effect stops.
            world.Step(kFrame);
        } else {
            effect->Play();
        }
        for (int frame = 1; frame < c.framesPlaying; ++frame)
            world.Step(kFrame);
        EXPECT_TRUE(effect->isPlaying());
        world.Step(kFrame);
        EXPECT_FALSE(effect->isPlaying());
    }
    EXPECT_EQ(effect->playCount(), 3);
}

TEST_F(ParticleEffectTest, HidingStopsAndShowingReplaysWhenAskedTo) {
    effect->Play();
    effect->gameObject().SetActive(false);
    EXPECT_FALSE(effect->isPlaying());

    effect->gameObject().SetActive(true);
    EXPECT_FALSE(effect->isPlaying());

    effect->isPlayOnEnable = true;
    effect->gameObject().SetActive(false);
    effect->gameObject().SetActive(true);
    EXPECT_TRUE(effect->isPlaying());
    // One count is from the explicit Play, the other from showing the object with isPlayOnEnable
    // set.
    EXPECT_EQ(effect->playCount(), 2);
}

}  // namespace
