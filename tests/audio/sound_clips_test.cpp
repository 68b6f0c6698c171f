// The game's own clips: every name of the clip and track tables, rendered and measured.
#include <cmath>
#include <complex>

#include <gtest/gtest.h>

#include "audio/audio_tables.h"
#include "audio/sound_settings.h"
#include "engine/audio/sound_book.h"
#include "engine/audio/synth.h"

namespace gorvanth {
namespace {

// Turns the clips of the standard sound book into plain sample vectors and holds them to numeric
// limits, so that no one has to listen. samplesOf fetches a clip by name, and the measuring
// helpers below it reduce the samples to a level, a spread over frequency bands, the strength of a
// single tone or a largest step. The tests compare those figures with thresholds. The last two
// tests render nothing: one reads the settings rows, the other feeds small faulty recipes to a
// fresh book and compares the error text. The helpers keep no state between calls.
constexpr float kRate = synth::kSampleRate;

// Levels of a stretch of samples; both stay 0 when the stretch is empty.
struct Measure {
    float peak = 0;
    float rms = 0;
};

Measure measure(const std::vector<float>& samples, std::size_t from = 0, std::size_t count = SIZE_MAX) {
    Measure result;
    // The count is capped at the clip's size before the addition, because the default of SIZE_MAX
    // added to a non-zero start would wrap round.
    const std::size_t to = std::min(samples.size(), from + std::min(count, samples.size()));
    for (std::size_t index = from; index < to; ++index) {
        result.peak = std::max(result.peak, std::abs(samples[index]));
        result.rms += samples[index] * samples[index];
    }
    // Until here rms holds the sum of squares. The divisor is the number of samples really read,
    // so a stretch cut off by the clip's end is not made to look quieter.
    result.rms = to > from ? std::sqrt(result.rms / static_cast<float>(to - from)) : 0;
    return result;
}

std::vector<float> samplesOf(std::string_view name) {
    const AudioClip* clip = SoundBook::standard().clip(name);
    // An unknown name gives an empty vector instead of a failure, so a caller that reads front()
    // or back() must know that the clip exists.
    return clip != nullptr ? clip->makeSamples() : std::vector<float>();
}

/// The energy of the loudest stretch of the clip in each band of frequencies, as shares of the whole.
std::vector<float> bandShares(const std::vector<float>& samples, const std::vector<float>& edges) {
    // Edges must be in ascending order, and n of them give n + 1 bands. Silent or missing samples
    // make the total 0 and the shares NaN, which fails the greater-than checks of the callers.
    constexpr int kWindow = 1024;
    std::size_t start = 0;
    float loudest = 0;
    // Windows overlap by three quarters, starting at 0, 256, 512 and so on, so a short burst is
    // not split between two of them. A clip shorter than one window skips this loop and is
    // measured from its start.
    for (std::size_t index = 0; index + kWindow <= samples.size(); index += kWindow / 4) {
        if (const float energy = measure(samples, index, kWindow).rms; energy > loudest) {
            loudest = energy;
            start = index;
        }
    }
    std::vector<float> bands(edges.size() + 1);
    float total = 0;
    // Bin 0 is left out, since a constant offset is no audible frequency and would distort the
    // shares.
    for (int bin = 1; bin < kWindow / 2; ++bin) {
        std::complex<float> sum;
        for (int index = 0; index < kWindow && start + index < samples.size(); ++index) {
            // The Hann weight falls to zero at the window's ends; without it the abrupt cut would
            // smear energy into neighbouring bands.
            const float hann = 0.5f - 0.5f * std::cos(2 * kPi * index / kWindow);
            sum += samples[start + index] * hann * std::polar(1.0f, -2 * kPi * bin * index / kWindow);
        }
        const float frequency = bin * kRate / kWindow;
        // The band's index is the number of edges at or below the frequency. With edges 500, 2000
        // and 6000, a bin at 700 goes to band 1 and one at exactly 2000 to band 2.
        const auto band = std::ranges::upper_bound(edges, frequency) - edges.begin();
        bands[static_cast<std::size_t>(band)] += std::norm(sum);
        total += std::norm(sum);
    }
    for (float& band : bands) {
        band /= total;
    }
    return bands;
}

/// How much the biggest spectral line stands above the median one, between the two frequencies.
float lineProminence(const std::vector<float>& samples, float low, float high, float* where) {
    // Only the first 2048 samples count here, not the loudest stretch. The range from low to high
    // must hold at least one bin, or there is no median to read.
    constexpr int kWindow = 2048;
    std::vector<float> magnitudes;
    float best = 0;
    for (int bin = 1; bin < kWindow / 2; ++bin) {
        const float frequency = bin * kRate / kWindow;
        if (frequency < low || frequency > high) {
            continue;
        }
        std::complex<float> sum;
        for (int index = 0; index < kWindow && index < static_cast<int>(samples.size()); ++index) {
            sum += samples[static_cast<std::size_t>(index)] * std::polar(1.0f, -2 * kPi * bin * index / kWindow);
        }
        magnitudes.push_back(std::abs(sum));
        // The caller's variable is written only when a bin beats the best so far, so it keeps its
        // starting value if the range is silent.
        if (std::abs(sum) > best) {
            best = std::abs(sum);
            *where = frequency;
        }
    }
    // A partial sort is enough to put the median in the middle place; it reorders the magnitudes,
    // which are not needed by bin any more.
    std::ranges::nth_element(magnitudes, magnitudes.begin() + magnitudes.size() / 2);
    return best / magnitudes[magnitudes.size() / 2];
}

/// The biggest step from one sample to the next within the clip.
float biggestStep(const std::vector<float>& samples) {
    float biggest = 0;
    // Counting from 1 and looking back avoids size() - 1, which would wrap for an empty clip;
    // fewer than two samples give 0.
    for (std::size_t index = 1; index < samples.size(); ++index) {
        biggest = std::max(biggest, std::abs(samples[index] - samples[index - 1]));
    }
    return biggest;
}

TEST(SoundClipsTest, EveryNameOfBothTablesIsAnAudibleClipThatDoesNotClipAndHasItsLength) {
    std::vector<std::string_view> names(clipTable().begin(), clipTable().end());
    names.insert(names.end(), musicTrackTable().begin(), musicTrackTable().end());
    ASSERT_EQ(names.size(), 396U + 24U);
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string_view name = names[index];
        SCOPED_TRACE(name);
        // Clip names were put in first, so the position alone tells which lookup the name needs.
        const bool music = index >= clipTable().size();
        const AudioClip* clip = music ? SoundBook::standard().music(name) : SoundBook::standard().clip(name);
        ASSERT_NE(clip, nullptr);
        ASSERT_GT(clip->length, 0.01f);
        const std::vector<float> samples = clip->makeSamples();
        // The tolerance of one and a half samples leaves room for rounding the length to whole
        // samples.
        EXPECT_NEAR(static_cast<float>(samples.size()), clip->length * kRate, 1.5f);
        const Measure level = measure(samples);
        EXPECT_LE(level.peak, synth::kHighestPeak + 0.001f);
        EXPECT_GT(level.peak, 0.08f);
        EXPECT_GT(level.rms, 0.01f);
    }
}

TEST(SoundClipsTest, MusicPlaysForAMinuteOrMoreAtATempoOfItsOwnWithDrumsAndBass) {
    List<float> tempos;
    for (const std::string_view name : musicTrackTable()) {
        SCOPED_TRACE(name);
        const synth::Track* track = SoundBook::standard().track(name);
        ASSERT_NE(track, nullptr);
        // The ending waits for the speech's music to end before the credits, so that one is short.
        EXPECT_GE(track->length(), name == "SpeechMain" ? 20 : 60);
        // The order matters: the first section is read only once the list is known not to be
        // empty.
        EXPECT_TRUE(!track->sections.empty() && !track->sections[0].kick.empty() && !track->sections[0].bass.empty());
        // The check comes before the add, or each tempo would find itself.
        EXPECT_FALSE(tempos.contains(track->tempo));
        tempos.add(track->tempo);
    }
}

TEST(SoundClipsTest, LoopsRunIntoThemselvesAndChainsJoinWithoutAClick) {
    List<std::string> loops;
    for (const std::string& name : soundsWithSettings()) {
        const SoundSettings& row = soundSettingsOf(name);
        // A row without clip names of its own plays the clip that bears the row's name.
        const List<std::string> clips = row.realClipNames.empty() ? List<std::string>{name} : row.realClipNames;
        for (const std::string& clip : clips) {
            // Names without a clip in the book are passed over, and addOnce keeps a clip shared by
            // several rows from being checked twice.
            if (row.looping && SoundBook::standard().clip(clip) != nullptr) {
                loops.addOnce(clip);
            }
        }
    }
    // Guards against a pass in which the list came out nearly empty and the loop below checked
    // next to nothing.
    EXPECT_GE(loops.size(), 35);
    // A click is a step bigger than any the sound takes by itself.
    const auto joins = [](const std::vector<float>& before, const std::vector<float>& after) {
        const float step = std::abs(after.front() - before.back());
        // The limit is the mean of the two largest steps: with 0.2 in one clip and 0.1 in the
        // other, the join may jump by up to 0.15.
        EXPECT_LE(step, 0.5f * (biggestStep(before) + biggestStep(after)));
    };
    for (const std::string& name : loops) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = samplesOf(name);
        // A loop is its own successor, so its last sample is compared with its first.
        joins(samples, samples);
    }
    const auto sameLevel = [](const std::vector<float>& before, const std::vector<float>& after) {
        // Compares the last 1100 samples of one part with the first 1100 of the next; the ratio
        // may run from 0.6 to 1.4. The earlier part must be at least that long.
        const float tail = measure(before, before.size() - 1100).rms;
        const float head = measure(after, 0, 1100).rms;
        EXPECT_NEAR(head / tail, 1, 0.4f);
    };
    for (const std::string_view chain : {"FireExtinguisher", "Flamethrower", "GhostGibber", "LeafBlower", "ResearchGun",
                                         "WaterBlast", "WaterCannon"}) {
        SCOPED_TRACE(chain);
        const std::string name(chain);
        const std::vector<float> loop = samplesOf(name + "Loop");
        const std::vector<float> start = samplesOf(name + "Fire");
        const std::vector<float> end = samplesOf(name + "End");
        joins(start, loop);
        joins(loop, end);
        sameLevel(start, loop);
        sameLevel(loop, end);
        // The last 200 samples must have faded almost to nothing, so that the sound does not break
        // off audibly.
        EXPECT_LT(measure(end, end.size() - 200).peak, 0.01f);
    }
}

TEST(SoundClipsTest, AShotIsShortAndBroadAndCoinsRingHigh) {
    for (const std::string_view shot : {"PistolFire", "MachineGunFire", "ShotgunFire", "RevolverFire1"}) {
        SCOPED_TRACE(shot);
        const std::vector<float> samples = samplesOf(shot);
        EXPECT_LT(static_cast<float>(samples.size()) / kRate, 0.5f);
        // Three edges make four bands, and each must hold more than 4% of the energy, which a pure
        // tone or a dull thud would not manage.
        const std::vector<float> bands = bandShares(samples, {500, 2000, 6000});
        for (const float share : bands) {
            EXPECT_GT(share, 0.04f);
        }
    }
    for (const std::string_view coins : {"TakeMoney", "BuyItem", "ATMDeposit"}) {
        SCOPED_TRACE(coins);
        float where = 0;
        // The search begins at 1500 but the winning line must lie above 1800, so a peak near the
        // lower border does not pass.
        EXPECT_GT(lineProminence(samplesOf(coins), 1500, 9000, &where), 20);
        EXPECT_GT(where, 1800);
    }
    // A refusal buzzes low: most of its energy lies under 1500 cycles a second.
    EXPECT_GT(bandShares(samplesOf("CantDo"), {1500})[0], 0.7f);
}

TEST(SoundClipsTest, NumberedVariantsOfAFamilyDiffer) {
    // std::pair turns the literals into plain pointers, which gives names of different lengths the
    // same pair type in this list.
    for (const auto& [first, second] :
         {std::pair("AgentTalk", "AgentTalk2"), std::pair("AgentDie1", "AgentDie2"),
          std::pair("WallDestroyGlass1", "WallDestroyGlass2"), std::pair("RevolverFire1", "RevolverFire3")}) {
        const std::vector<float> one = samplesOf(first);
        const std::vector<float> other = samplesOf(second);
        float difference = 0;
        // Only the common length is compared, while the sum is divided by the whole length of the
        // first clip. Identical clips give 0 and fail.
        for (std::size_t index = 0; index < std::min(one.size(), other.size()); ++index) {
            difference += std::abs(one[index] - other[index]);
        }
        EXPECT_GT(difference / static_cast<float>(one.size()), 0.01f) << first << " " << second;
    }
}

TEST(SoundClipsTest, TheSettingsRowsOverrideTheDefaultColumnByColumn) {
    // 305 rows, and four whose clips the game lacks ("PickUp", "Punch" and two looping tunes).
    EXPECT_EQ(soundsWithSettings().size(), 309);
    const SoundSettings& loop = soundSettingsOf("GhostGibberLoop");
    EXPECT_TRUE(loop.looping && loop.stopOnDeath && !loop.cancelSameSound);
    EXPECT_EQ(loop.playOnStop, "GhostGibberEnd");
    const SoundSettings& huge = soundSettingsOf("ExplodeBreakWallGlassHuge");
    EXPECT_EQ(huge.maxDistance, 60);
    EXPECT_EQ(huge.realClipNames.size(), 4);
    const SoundSettings& ambience = soundSettingsOf("ClubMusic_Huge");
    EXPECT_TRUE(ambience.looping);
    EXPECT_EQ(ambience.maxDistance, 20);
    EXPECT_EQ(ambience.realClipNames[0], "ClubMusic");
    const SoundSettings& pistol = soundSettingsOf("PistolFire");
    EXPECT_EQ(std::pair(pistol.pitchLow, pistol.volumeLow), std::pair(0.9f, 0.9f));
    // A name without a row still yields settings, filled with the defaults.
    const SoundSettings& unlisted = soundSettingsOf("DoorOpen");
    EXPECT_TRUE(unlisted.realClipNames.empty() && !unlisted.networked && unlisted.maxDistance == kDefaultMaxDistance);
}

TEST(SoundClipsTest, AMistakeInARecipeNamesItsFileAndLine) {
    // Each call reads into a new book, so the family A of one recipe is unknown to the next. Text
    // that is accepted returns an empty string, which then fails the comparison.
    const auto mistake = [](std::string_view text) {
        SoundBook book;
        try {
            book.readText(text, "test.snd");
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(mistake("family A\n    sine len=x\n"), "test.snd:2: 'x' is not a number");
    EXPECT_EQ(mistake("\nsound B Missing\n"), "test.snd:2: no family 'Missing' above this line");
    EXPECT_EQ(mistake("family A loop=1\n    noise len=0\nsound B A part=start\n"),
              "test.snd:3: the family has no start");
    EXPECT_EQ(mistake("track T\n    tempo 100\n    form A\n"), "test.snd:3: no section 'A'");
    EXPECT_EQ(mistake("family A\n    noise wobble=2\n"), "test.snd:2: a layer has no setting 'wobble'");
}

}  // namespace
}  // namespace gorvanth
