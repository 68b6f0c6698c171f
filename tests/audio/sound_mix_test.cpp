// The mix at the default volumes, measured on what the output plays.
#include <algorithm>
#include <cmath>

#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/audio/audio.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Audio;

/// The highest sample of the next stretch of output.
float peakOf(float seconds) {
    float peak = 0;
    for (const float sample : Audio::renderToMemory(seconds)) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// A shot or a punch at the player stands at least 6 dB over the loudest of the floor's music around it.
TEST_F(GameTest, AtTheDefaultVolumesShotsAndPunchesStandClearlyOverTheMusic) {
    const Ref<Agent> player = startGame({.character = "Soldier", .seed = "mix"});
    ASSERT_TRUE(Audio::openMemoryDevice());
    float music = 0;
    for (int stretch = 0; stretch < 40; ++stretch) {
        runFrames(6);
        music = std::max(music, peakOf(0.1F));
    }
    ASSERT_GT(music, 0.01F) << "the floor's music plays";
    for (const char* effect : {"PistolFire", "MeleeHitAgentSmall", "MeleeHitAgentLarge", "ShotgunFire"}) {
        gc->audioHandler->Play(player, effect);
        runFrames(1);
        const float peak = peakOf(0.3F);
        EXPECT_GE(20 * std::log10(peak / music), 6.0F) << effect << " peaks at " << peak << ", the music at " << music;
        runFrames(30);
        peakOf(0.5F);
    }
    Audio::closeDevice();
}

}  // namespace
}  // namespace gorvanth
