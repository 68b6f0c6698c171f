/*
 * Renders a Track to mono samples by adding notes and drum hits into one shared buffer.
 * renderTrack composes a melody for each section, then walks the form, and playSection places
 * lead, drums, bass and pad at the section's bar. Pitches travel as scale degrees and become hertz
 * only when a note is mixed. The buffer is longer than the track so that endings can ring. finish
 * has to come last, since it folds that tail onto the start, sets the level and gives the buffer
 * away.
 */
#include "engine/audio/score.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/synth_dsp.h"
#include "engine/base/error.h"
#include "engine/base/map.h"
#include "engine/base/strings.h"

namespace gorvanth::engine::synth {
namespace {

// Track::scale must hold this many entries, because semitoneOf both splits degrees into octaves
// and indexes the scale with it.
constexpr int kScaleLength = 7;
// Room after the last bar for releases and drum hits that outlast it; note and drum cut off
// whatever would run further.
constexpr float kTailSeconds = 2;
/// The music stays under the effects: at the default volumes a shot or a punch peaks 6 dB or more above it.
constexpr float kMusicPeak = 0.3f;
/// How much a semitone raises a frequency, near enough for a vibrato.
constexpr float kSemitoneShare = 0.0578f;
constexpr int kSweepStep = 32;

// The mix.
constexpr float kLeadGain = 0.2f;
// These gains, the lead's included, matter only against each other, since finish scales the whole
// mix to one peak.
constexpr float kBassGain = 0.28f;
constexpr float kPadGain = 0.06f;
constexpr float kKickGain = 0.5f;
constexpr float kSnareGain = 0.26f;
constexpr float kHatGain = 0.08f;

// Times are in seconds. Decay is a time constant, not a full duration: after that long the part
// above sustain has shrunk to about 37 percent, so the defaults give roughly 0.6 + 0.4 * 0.37 =
// 0.75.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.2f;
    float sustain = 0.6f;
    float release = 0.06f;
};

/// How one instrument sounds.
struct Voice {
    Wave wave = Wave::Square;
    List<Partial> partials;
    Envelope envelope;
    Glide cutoff{0, 0};  ///< none when 0; moves over the note
    float vibrato = 0;   ///< semitones, after the first fifth of a second
};

// Fields that a branch leaves out keep their defaults, so a sound without a cutoff is unfiltered
// and one without vibrato holds a steady pitch.
Voice voiceOf(const std::string& sound) {
    if (sound == "square") {
        return {.wave = Wave::Square, .cutoff = {2600, 2200}, .vibrato = 0.12f};
    }
    if (sound == "saw") {
        return {.wave = Wave::Saw, .cutoff = {1800, 1400}, .vibrato = 0.1f};
    }
    if (sound == "triangle") {
        return {.wave = Wave::Triangle, .envelope = {.sustain = 0.75f}, .vibrato = 0.1f};
    }
    if (sound == "sine") {
        return {.wave = Wave::Sine, .envelope = {.attack = 0.01f, .sustain = 0.8f}, .vibrato = 0.15f};
    }
    if (sound == "pluck") {
        return {.wave = Wave::Saw,
                .envelope = {.attack = 0.002f, .decay = 0.18f, .sustain = 0.15f, .release = 0.08f},
                .cutoff = {3200, 400}};
    }
    if (sound == "bell") {
        return {.wave = Wave::Sine,
                .partials = {{2, 0.4f}, {3.01f, 0.2f}, {5.4f, 0.1f}},
                .envelope = {.attack = 0.002f, .decay = 0.35f, .sustain = 0.1f, .release = 0.4f}};
    }
    if (sound == "organ") {
        return {.wave = Wave::Sine,
                .partials = {{2, 0.5f}, {3, 0.3f}, {4, 0.2f}},
                .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.9f, .release = 0.05f}};
    }
    fail("unknown instrument " + sound);
}

float frequencyOf(int midiNote) {
    return 440 * std::exp2(static_cast<float>(midiNote - 69) / 12);
}

// Owns the sample buffer of one render. It holds the track by reference, so the track must outlive
// it. Notes and drums add to what is there and may overlap.
class Mixer {
public:
    Mixer(const Track& track, int samples) : track_(track), out_(static_cast<std::size_t>(samples)) {}

    float stepSeconds() const { return 60 / track_.tempo / 4; }

    /// The start of a step, with swing.
    float stepTime(int step) const {
        // Only odd steps are delayed, so beats stay put. With swing 0.2 at tempo 120, step 3
        // starts at 3.2 * 0.125 = 0.4 seconds instead of 0.375.
        return (static_cast<float>(step) + (step % 2 == 1 ? track_.swing : 0)) * stepSeconds();
    }

    void note(const Voice& voice, float start, float length, float frequency, float gain) {
        const Envelope& shape = voice.envelope;
        const int first = toSample(start);
        // Stops at the end of the buffer. A note that starts beyond it gets a negative count, so
        // the loop does not run.
        const int count = std::min(toSample(length + shape.release), static_cast<int>(out_.size()) - first);
        Oscillator oscillator(voice.wave, voice.partials);
        StateVariableFilter filter(Filter::LowPass, 0.8f);
        Random unused(0);
        // The fall of the envelope and the filter's sweep are worked out step by step rather than sample by sample.
        const float fall = std::exp(-1 / (shape.decay * kSampleRate));
        // Stays at 1 through the attack and shrinks only afterwards, so the level passes from the
        // rise into the fall without a jump.
        float falling = 1;
        float cutoff = voice.cutoff.from;
        for (int index = 0; index < count; ++index) {
            const float time = static_cast<float>(index) / kSampleRate;
            float level = shape.sustain + (1 - shape.sustain) * falling;
            if (time < shape.attack) {
                level = time / shape.attack;
            } else {
                falling *= fall;
            }
            if (time > length) {
                level *= std::max(0.0f, 1 - (time - length) / shape.release);
            }
            // A vibrato this shallow bends the pitch in a straight line.
            const float wobble = time > 0.2f ? voice.vibrato * std::sin(kTwoPi * 5.5f * time) : 0;
            float sample = oscillator.next(frequency * (1 + wobble * kSemitoneShare), unused, 0);
            if (voice.cutoff.from > 0) {
                if (index % kSweepStep == 0) {
                    cutoff = glideAt(voice.cutoff, time / std::max(length, 0.01f));
                }
                sample = filter.next(sample, cutoff);
            }
            out_[static_cast<std::size_t>(first + index)] += sample * level * gain;
        }
    }

    // Adds one hit: 'k' is the kick, 's' the snare, anything else the hat. A strength of 'o' slows
    // the decay. Noise comes from the caller's random source, so each hit shifts the noise of the
    // hits after it.
    void drum(char kind, char strength, float start, Random& random) {
        const bool heavy = strength == 'o';
        const int first = toSample(start);
        const float length = kind == 'k' ? 0.3f : (kind == 's' ? 0.25f : (heavy ? 0.2f : 0.06f));
        const int count = std::min(toSample(length), static_cast<int>(out_.size()) - first);
        StateVariableFilter filter(kind == 's' ? Filter::BandPass : Filter::HighPass, 0.9f);
        float phase = 0;
        for (int index = 0; index < count; ++index) {
            const float time = static_cast<float>(index) / kSampleRate;
            float sample = 0;
            if (kind == 'k') {
                // Summing the phase, rather than multiplying frequency by time, keeps the wave
                // unbroken while the pitch drops from 125 to 42 Hz.
                phase += glideAt({125, 42}, time / 0.15f) / kSampleRate;
                sample = kKickGain * std::sin(kTwoPi * phase) * std::exp(-time / (heavy ? 0.18f : 0.11f));
                sample += time < 0.003f ? kKickGain * 0.3f * random.range(-1.0f, 1.0f) : 0;
            } else if (kind == 's') {
                phase += 185.0f / kSampleRate;
                // Filtered noise plus a 185 Hz triangle wave. The triangle follows the fraction of
                // the phase: 0 gives 1 - 4 * 0.5 = -1, 0.25 gives 0 and 0.5 gives 1.
                sample =
                    kSnareGain *
                    (filter.next(random.range(-1.0f, 1.0f), 2200) * 1.6f * std::exp(-time / (heavy ? 0.12f : 0.07f)) +
                     0.6f * (1 - 4 * std::abs(phase - std::floor(phase) - 0.5f)) * std::exp(-time / 0.04f));
            } else {
                sample = kHatGain * filter.next(random.range(-1.0f, 1.0f), 7500) *
                         std::exp(-time / (heavy ? 0.08f : 0.016f));
            }
            out_[static_cast<std::size_t>(first + index)] += sample;
        }
    }

    /// Folds what rings past the end onto the start, and brings the whole to one level.
    std::vector<float> finish(int length) {
        // A release that runs past the last bar is heard over the first when the track repeats.
        // This comes before the resize, which drops the tail, and before the peak is measured,
        // since folding can raise it.
        for (std::size_t index = static_cast<std::size_t>(length); index < out_.size(); ++index) {
            out_[index - static_cast<std::size_t>(length)] += out_[index];
        }
        out_.resize(static_cast<std::size_t>(length));
        // Starting above 0 keeps a silent track from dividing by zero below.
        float peak = 0.001f;
        for (const float sample : out_) {
            peak = std::max(peak, std::abs(sample));
        }
        for (float& sample : out_) {
            sample *= kMusicPeak / peak;
        }
        // A member would be copied without the move. The mixer has no buffer left afterwards, so
        // nothing can be mixed after this call.
        return std::move(out_);
    }

private:
    static int toSample(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

    const Track& track_;
    std::vector<float> out_;
};

/// The semitone of a scale step counted from the key's root, which may go below 0 or past an octave.
int semitoneOf(const Track& track, int degree) {
    // Integer division rounds toward zero, so negative degrees are shifted first to round down.
    // Degree -1 gives (-1 - 7 + 1) / 7 = -1 and place 6, which in the default scale is 10 - 12 =
    // -2 semitones.
    const int octave = degree >= 0 ? degree / kScaleLength : (degree - kScaleLength + 1) / kScaleLength;
    const int within = degree - octave * kScaleLength;
    return track.scale[within] + 12 * octave;
}

int noteOf(const Track& track, const Instrument& instrument, int degree) {
    return 12 * (instrument.octave + 1) + track.root + semitoneOf(track, degree);
}

bool isChordTone(int degree, int chordRoot) {
    // The second remainder makes negative differences positive: degree 1 against root 4 gives -3,
    // then 4, so it is a chord tone.
    const int offset = ((degree - chordRoot) % kScaleLength + kScaleLength) % kScaleLength;
    return offset == 0 || offset == 2 || offset == 4;
}

const Section& sectionNamed(const Track& track, const std::string& name) {
    const int index = track.sections.findIndex([&](const Section& section) { return section.name == name; });
    if (index < 0) {
        fail("no section " + name + " in " + track.name);
    }
    return track.sections[index];
}

char stepOf(const std::string& pattern, int step) {
    // The test for an empty pattern also keeps the remainder from dividing by zero. Callers count
    // from the bar line, so a pattern of uneven length starts afresh each bar.
    return pattern.empty() ? '.' : pattern[static_cast<std::size_t>(step) % pattern.size()];
}

struct MelodyNote {
    int step = 0;
    int steps = 1;
    int degree = 0;
};

/// The melody of a section, the same each time the section comes round.
List<MelodyNote> compose(const Track& track, const Section& section, int sectionIndex) {
    // The index is part of the seed, so moving a section within the track changes its tune.
    Random random(track.seed * 131 + sectionIndex * 17 + 5);
    const int notes = std::clamp(track.notesPerBar, 1, kStepsPerBar);
    const int stepsPerNote = kStepsPerBar / notes;
    const int perBeat = std::max(notes / 4, 1);
    int degree = track.range / 2;
    List<MelodyNote> melody;
    for (int bar = 0; bar < section.chords.size(); ++bar) {
        const int chordRoot = section.chords[bar] - 1;
        // Bars go in phrases of four, and the fourth comes to rest halfway: with 8 notes, slots
        // after 4 are dropped and slot 4 holds for 8 steps.
        const bool phraseEnd = bar % 4 == 3;
        for (int slot = 0; slot < notes; ++slot) {
            const int step = bar * kStepsPerBar + slot * stepsPerNote;
            if (phraseEnd && slot > notes / 2) {
                break;
            }
            const bool strong = slot % perBeat == 0;
            if (!strong && random.value() < track.rests) {
                continue;
            }
            if (strong || phraseEnd) {
                int best = degree;
                // Searches outward for the closest chord tone within the range; reach 0 keeps a
                // degree that already fits. The random sign picks the side tried first: from
                // degree 3 over the first chord, 2 and 4 are equally near. If nothing fits, the
                // degree stays.
                for (int reach = 0; reach <= kScaleLength; ++reach) {
                    const int up = random.value() < 0.5f ? 1 : -1;
                    if (isChordTone(degree + up * reach, chordRoot) && degree + up * reach >= 0 &&
                        degree + up * reach <= track.range) {
                        best = degree + up * reach;
                        break;
                    }
                    if (isChordTone(degree - up * reach, chordRoot) && degree - up * reach >= 0 &&
                        degree - up * reach <= track.range) {
                        best = degree - up * reach;
                        break;
                    }
                }
                degree = best;
            } else {
                const int move = random.range(1, 3) * (random.value() < 0.5f ? 1 : -1);
                degree = std::clamp(degree + move, 0, track.range);
            }
            const int steps = phraseEnd && slot == notes / 2 ? kStepsPerBar / 2 : stepsPerNote;
            melody.add({.step = step, .steps = steps, .degree = degree});
        }
    }
    // A note rings on until the next one starts, short of a little space.
    for (int index = 0; index + 1 < melody.size(); ++index) {
        const int gap = melody[index + 1].step - melody[index].step;
        // A note fills the gap to the next but grows to at most twice the usual length, unless it
        // was longer already. With 16 notes a bar and a gap of 4, the bound is max(1, min(4, 2)) =
        // 2 steps.
        melody[index].steps = std::clamp(gap, 1, std::max(melody[index].steps, std::min(gap, stepsPerNote * 2)));
    }
    return melody;
}

void playSection(Mixer& mixer, const Track& track, const Section& section, const List<MelodyNote>& melody, int bar,
                 Random& random) {
    const Voice lead = voiceOf(track.lead.sound);
    const Voice bass = voiceOf(track.bass.sound);
    const Voice pad = voiceOf(track.pad.sound);
    const int firstStep = bar * kStepsPerBar;
    const float step = mixer.stepSeconds();
    for (int index = 0; index < melody.size(); ++index) {
        const MelodyNote& note = melody[index];
        mixer.note(lead, mixer.stepTime(firstStep + note.step), static_cast<float>(note.steps) * step * 0.9f,
                   frequencyOf(noteOf(track, track.lead, note.degree)), kLeadGain * track.lead.gain);
    }
    for (int within = 0; within < section.chords.size(); ++within) {
        const int chordRoot = section.chords[within] - 1;
        const int barStep = firstStep + within * kStepsPerBar;
        for (int index = 0; index < kStepsPerBar; ++index) {
            const float time = mixer.stepTime(barStep + index);
            for (const auto& [kind, pattern] :
                 {std::pair('k', &section.kick), std::pair('s', &section.snare), std::pair('h', &section.hat)}) {
                if (const char hit = stepOf(*pattern, index); hit == 'x' || hit == 'o') {
                    mixer.drum(kind, hit, time, random);
                }
            }
            const char bassStep = stepOf(section.bass, index);
            const int offset = bassStep == 'f' ? 4 : (bassStep == 't' ? 2 : (bassStep == 'o' ? kScaleLength : 0));
            if (oneOf(bassStep, {'x', 'f', 't', 'o'})) {
                // Each '-' adds a step, up to the bar line: "x---" holds 4 steps and sounds for 4
                // * 0.85 = 3.4 of them.
                int held = 1;
                while (index + held < kStepsPerBar && stepOf(section.bass, index + held) == '-') {
                    ++held;
                }
                mixer.note(bass, time, static_cast<float>(held) * step * 0.85f,
                           frequencyOf(noteOf(track, track.bass, chordRoot + offset)), kBassGain * track.bass.gain);
            }
        }
        const float barStart = mixer.stepTime(barStep);
        if (track.padStyle == "chord") {
            for (const int tone : {0, 2, 4}) {
                // Replacing the whole envelope makes the pad swell slowly whatever its sound, and
                // its release overlaps the next bar.
                Voice held = pad;
                held.envelope = {.attack = 0.15f, .decay = 0.5f, .sustain = 0.8f, .release = 0.3f};
                mixer.note(held, barStart, step * kStepsPerBar, frequencyOf(noteOf(track, track.pad, chordRoot + tone)),
                           kPadGain * track.pad.gain);
            }
        } else if (track.padStyle == "arp") {
            Voice plucked = pad;
            plucked.envelope = {.attack = 0.003f, .decay = 0.1f, .sustain = 0.3f, .release = 0.05f};
            for (int index = 0; index < kStepsPerBar; ++index) {
                // Climbs the chord and comes back, twice a bar; 7 and 9 are the root and third an
                // octave up.
                const int tone = std::array{0, 2, 4, 7, 9, 7, 4, 2}[static_cast<std::size_t>(index % 8)];
                mixer.note(plucked, mixer.stepTime(barStep + index), step * 0.8f,
                           frequencyOf(noteOf(track, track.pad, chordRoot + tone)), 2 * kPadGain * track.pad.gain);
            }
        }
    }
}

}  // namespace

int Track::bars() const {
    int count = 0;
    for (int index = 0; index < form.size(); ++index) {
        count += sectionNamed(*this, form[index]).chords.size();
    }
    return count;
}

float Track::length() const {
    // At tempo 120, 8 bars last 8 * 4 * 60 / 120 = 16 seconds. Rounding to whole samples lets
    // renderTrack turn the length back into the same sample count.
    return static_cast<float>(std::lround(static_cast<float>(bars()) * 4 * 60 / tempo * kSampleRate)) / kSampleRate;
}

std::vector<float> renderTrack(const Track& track) {
    const int length = static_cast<int>(std::lround(track.length() * kSampleRate));
    Mixer mixer(track, length + static_cast<int>(kTailSeconds * kSampleRate));
    // Feeds the drums alone. The melodies have their own seeds, so a changed drum pattern leaves
    // the tunes as they were.
    Random random(track.seed);
    Map<std::string, List<MelodyNote>> melodies;
    for (int index = 0; index < track.sections.size(); ++index) {
        melodies.set(track.sections[index].name, compose(track, track.sections[index], index));
    }
    int bar = 0;
    for (int index = 0; index < track.form.size(); ++index) {
        const std::string& part = track.form[index];
        const Section& section = sectionNamed(track, part);
        playSection(mixer, track, section, melodies[part], bar, random);
        bar += section.chords.size();
    }
    return mixer.finish(length);
}

}  // namespace gorvanth::engine::synth
