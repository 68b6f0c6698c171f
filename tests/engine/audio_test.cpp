/*
 * Plays a generated tone through audio sources and measures what comes out. With no device open,
 * only the sources' clocks are looked at; with a memory device, listen renders samples and reduces
 * them to two peaks and a frequency, which the tests mostly compare with an earlier measurement.
 * The WAV test needs neither and works on bytes alone.
 */
#include "engine/audio/audio.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/wav.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// The peaks are the highest positive samples of each side, and the frequency is taken from the
// left side only.
struct Heard {
    float left = 0;
    float right = 0;
    /// Cycles a second.
    float frequency = 0;
};

class AudioTest : public EngineTest {
protected:
    // Runs after the test without a device as well, and leaves none open for the next test.
    ~AudioTest() override { Audio::closeDevice(); }

    Ref<AudioSource> playTone(Vec3 position = {}) {
        const Ref<AudioSource> source = Node::create("Sound")->add<AudioSource>();
        source->node()->setPosition(position);
        // The source holds a pointer to the fixture's own clip, so tone has to outlive every use
        // of it.
        source->clip = &tone;
        source->play();
        return source;
    }

    /// Lets changes settle, then listens for a tenth of a second.
    Heard listen() {
        runFrames(1);
        Audio::renderToMemory(0.1f);
        const std::vector<float> samples = Audio::renderToMemory(0.1f);
        Heard heard;
        // Samples alternate left and right, and the walk starts at the second pair so that there
        // is one before it. Each rise through zero within a tenth of a second counts as 10 a
        // second: 44 rises give 440. The result moves in steps of ten, which is why the tests
        // allow 15.
        for (std::size_t index = 2; index < samples.size(); index += 2) {
            heard.left = std::max(heard.left, samples[index]);
            heard.right = std::max(heard.right, samples[index + 1]);
            heard.frequency += samples[index - 2] <= 0 && samples[index] > 0 ? 10 : 0;
        }
        return heard;
    }

    int timesMade = 0;
    // The samples are made on demand, and timesMade counts how often. They are one channel, two
    // seconds long, with a peak of 0.5.
    AudioClip tone{.name = "Tone", .length = 2, .makeSamples = [this] {
                       ++timesMade;
                       std::vector<float> samples(2 * tone.sampleRate);
                       for (std::size_t index = 0; index < samples.size(); ++index) {
                           samples[index] = 0.5f * std::sin(2 * kPi * 440 * index / tone.sampleRate);
                       }
                       return samples;
                   }};
};

TEST_F(AudioTest, WithNoDeviceSourcesKeepRealTimeAndMakeNoSamples) {
    // Sources must go on while game time stands still.
    Time::setTimeScale(0);
    const Ref<AudioSource> fast = playTone();
    const Ref<AudioSource> looping = playTone();
    const Ref<AudioSource> paused = playTone();
    // At double pitch the two-second tone lasts one second, so it still plays at 0.9 and has ended
    // at 1.1.
    fast->pitch = 2;
    looping->loop = true;
    runFor(0.9s);
    EXPECT_TRUE(fast->isPlaying());
    paused->pause();
    runFor(0.2s);
    EXPECT_FALSE(fast->isPlaying());
    runFor(3s);
    EXPECT_TRUE(looping->isPlaying());
    paused->unpause();
    EXPECT_TRUE(paused->isPlaying());
    // More than three seconds passed during the pause, but the position is still the one at which
    // it began.
    EXPECT_NEAR(paused->time(), 0.9f, 0.05f);
    looping->node()->setActive(false);
    EXPECT_FALSE(looping->isPlaying());
    // Keeping time needs only the clip's length, so no samples may have been made.
    EXPECT_EQ(timesMade, 0);
}

TEST_F(AudioTest, PitchVolumeGroupAndPauseAreHeard) {
    ASSERT_TRUE(Audio::openMemoryDevice());
    const Ref<AudioSource> source = playTone();
    const Heard plain = listen();
    EXPECT_NEAR(plain.frequency, 440, 15);
    source->pitch = 0.5f;
    source->volume = 0.5f;
    const Heard changed = listen();
    EXPECT_NEAR(changed.frequency, 220, 15);
    // Dividing by the first measurement removes any gain common to both.
    EXPECT_NEAR(changed.left / plain.left, 0.5f, 0.03f);
    const AudioMixerGroup group{.name = "Quieter", .volume = 0.5f};
    source->outputAudioMixerGroup = &group;
    // The volumes multiply: 0.5 of the source times 0.5 of the group leaves a quarter.
    EXPECT_NEAR(listen().left / plain.left, 0.25f, 0.03f);
    source->outputAudioMixerGroup = nullptr;
    source->pause();
    EXPECT_LT(listen().left, 0.001f);
    source->unpause();
    EXPECT_GT(listen().left, 0.05f);
    destroyNow(source->node());
    EXPECT_LT(listen().left, 0.001f);
    EXPECT_EQ(timesMade, 1);
}

TEST_F(AudioTest, PositionalSoundsPanAndFadeInAStraightLineInThePlane) {
    ASSERT_TRUE(Audio::openMemoryDevice());
    // The ear stands ten units off in depth, and that must not count: a source at the same x and y
    // is heard in full, one 11 away at about half, and one 21 away not at all.
    Node::create("Ear")->add<AudioListener>()->node()->setPosition({100, 0, -10});
    const Ref<AudioSource> source = playTone({100, 0});
    source->spatialBlend = 1;
    source->maxDistance = 21;
    // Each call renders a fifth of a second. The six calls together take 1.2 seconds, so the
    // two-second tone does not run out.
    const auto from = [&](Vec2 position) {
        source->node()->setPosition(position);
        return listen();
    };
    const float full = from({100, 0}).left;
    EXPECT_NEAR(from({100, 11}).left / full, 0.5f, 0.03f);
    EXPECT_LT(from({100, 21}).left, 0.001f);
    const Heard east = from({108, 0});
    const Heard west = from({92, 0});
    EXPECT_GT(east.right, 2 * east.left);
    EXPECT_GT(west.left, 2 * west.right);
    // Without a spatial share the position no longer matters, and a source 400 units away is as
    // loud as one at the ear.
    source->spatialBlend = 0;
    EXPECT_NEAR(from({500, 0}).left, full, 0.01f);
}

TEST_F(AudioTest, QuietMusicKeepsItsVoiceAmongMoreSoundsThanThereAreVoices) {
    ASSERT_TRUE(Audio::openMemoryDevice());
    const AudioClip silence{.length = 2, .makeSamples = [] { return std::vector<float>(44100); }};
    // Fills more than all voices with sources at full volume that give only zeros, so whatever is
    // heard later must be the music. The clip is swapped before anything is rendered, and the tone
    // they began with is not heard.
    for (int count = 0; count < Audio::kVoiceCount + 10; ++count) {
        const Ref<AudioSource> source = playTone();
        source->clip = &silence;
        source->play();
    }
    const Ref<AudioSource> music = playTone();
    music->volume = 0.5f;
    EXPECT_LT(listen().left, 0.001f);
    // At half volume the tone loses to the others. The mark alone wins it a voice, with no second
    // call of play.
    music->isMusic = true;
    EXPECT_GT(listen().left, 0.05f);
}

TEST(WavTest, AWrittenFileReadsBackAndABrokenOneSaysWhy) {
    const std::vector<float> samples{0, 0.5f, -0.5f, 1, -1, 0.25f};
    const AudioClip clip = readWav(wavBytes(samples, 22050, 2), "Pair");
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.sampleRate, 22050);
    // Six samples in two channels are three moments, and length counts those.
    EXPECT_FLOAT_EQ(clip.length, 3.0f / 22050);
    const std::vector<float> back = clip.makeSamples();
    ASSERT_EQ(back.size(), samples.size());
    for (std::size_t index = 0; index < samples.size(); ++index) {
        EXPECT_NEAR(back[index], samples[index], 0.0001f);
    }
    const std::string good = wavBytes(samples, 22050);
    std::string eightChannels = good;
    // Byte 22 of a plain WAV header is the low byte of the channel count.
    eightChannels[22] = 8;
    // The 44 letters are as long as a whole header, so they fail by content and not by length,
    // while the cut at 30 falls inside the format block. Each message must begin with the name
    // given to readWav.
    for (const auto& [bytes, problem] : {std::pair(std::string("RIFF"), "the file is cut short"),
                                         std::pair(std::string(44, 'x'), "this is not a WAV file"),
                                         std::pair(good.substr(0, 30), "the file is cut short"),
                                         std::pair(eightChannels, "8 channels at 22050 a second cannot be played")}) {
        try {
            readWav(bytes, "Bad");
            ADD_FAILURE() << problem;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Bad: ") + problem);
        }
    }
}

}  // namespace
}  // namespace gorvanth
