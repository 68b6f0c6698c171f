/*
 * Renders one numbered clip of a family to mono samples. A timeline places the clip within the
 * family's continuous sound; that whole sound is rendered from its beginning and the clip is cut
 * out of it, after which a loop has its seam closed and an end is faded. The parts of a chain
 * share one total length, so with the same seed, pitch, speed and gain they are cut from identical
 * samples and join without a jump. The length given beforehand comes from the same timeline and
 * rounding as the rendering, so the two agree.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth_dsp.h"
#include "engine/math/random.h"

namespace gorvanth::engine::synth {
namespace {

/// A loop without a start of its own is cut from this far into its sound, so that its seam can be blended.
constexpr float kLoopLeadIn = 0.08f;
/// The longest blend of a loop's last moments into its first.
constexpr float kLongestSeam = 0.08f;
/// An end dies away by this many thirds over its length.
constexpr float kEndFall = 5;
/// The share of an end over which it goes to silence in a straight line.
constexpr float kEndTail = 0.15f;

/// Where a clip lies on its family's continuous sound.
struct Timeline {
    // In seconds, with the speed already applied. Everything up to total is rendered, and what
    // lies between from and to is kept.
    float total = 0;
    float from = 0;
    float to = 0;
    float seam = 0;
};

// True for a plain loop as well, which has a loop length but no start length.
bool isChain(const Family& family) {
    return family.loopLength > 0;
}

float layerEnd(const Layer& layer) {
    // With at 0.1, every 0.2, length 0.3 and 3 repeats, the last begins at 0.5 and ends at 0.8. A
    // repeat of 0 counts as one here.
    return layer.at + static_cast<float>(std::max(layer.repeat, 1) - 1) * layer.every + layer.length;
}

Timeline timelineOf(const Family& family, const Variation& variation) {
    // Stretches times by the inverse of the speed: 2 halves them. renderTimeline and renderStrike
    // work out the same scale with the same floor, and must keep doing so for the layers to fit
    // the timeline.
    const float scale = 1 / std::max(variation.speed, 0.01f);
    Timeline timeline;
    if (!isChain(family) || variation.part == Part::Whole) {
        for (int index = 0; index < family.layers.size(); ++index) {
            timeline.total = std::max(timeline.total, layerEnd(family.layers[index]) * scale);
        }
        timeline.to = timeline.total;
        return timeline;
    }
    const float start = (family.startLength > 0 ? family.startLength : kLoopLeadIn) * scale;
    const float loop = family.loopLength * scale;
    const float end = family.endLength * scale;
    // The loop and the end both begin where the start stops, so they overlap on the timeline and
    // the longer one sets its total. This lets either follow the start, and the end follow a
    // closed loop.
    timeline.total = start + std::max(loop, end);
    // closeLoop reads this far back before the loop, so the seam must not exceed the start. With a
    // start of 0.08 and a loop of 0.2, it is 0.05, a quarter of the loop.
    timeline.seam = std::min({kLongestSeam, start, loop / 4});
    switch (variation.part) {
        case Part::Start:
            timeline.to = start;
            break;
        case Part::Loop:
            timeline.from = start;
            timeline.to = start + loop;
            break;
        default:
            timeline.from = start;
            timeline.to = start + end;
            break;
    }
    return timeline;
}

int samplesIn(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate)));
}

// The frequency ratio of a number of semitones: 12 gives 2 and -12 gives 0.5.
float semitones(float steps) {
    return std::exp2(steps / 12);
}

/// One sounding of a layer.
struct Strike {
    float start = 0;
    float length = 0;
    float pitch = 1;
    bool holds = false;
};

List<Strike> strikesOf(const Layer& layer, const Timeline& timeline, float scale, float pitch, Random& random) {
    List<Strike> strikes;
    const float every = std::max(layer.every * scale, 0.005f);
    // A repeating layer fills the timeline: a total of 1 second and a strike every 0.25 give 5, of
    // which the one at 1.0 is dropped below when the layer begins at 0.
    const int count = layer.repeat > 0 ? layer.repeat : static_cast<int>(timeline.total / every) + 1;
    for (int index = 0; index < count; ++index) {
        Strike strike{.start = (layer.at + static_cast<float>(index) * layer.every) * scale, .pitch = pitch};
        if (layer.jitter > 0) {
            // These draws come from the layer's own random stream, which its noise then continues,
            // so one more or one fewer changes the sound of existing seeds.
            strike.pitch *= semitones(random.range(-layer.jitter, layer.jitter));
            strike.start += random.range(0.0f, every / 10);
        }
        strike.holds = layer.length <= 0;
        strike.length = strike.holds ? timeline.total - strike.start : layer.length * scale;
        if (strike.start < timeline.total) {
            strikes.add(strike);
        }
    }
    return strikes;
}

/// How loud a strike is at a moment into it.
float envelope(const Layer& layer, const Strike& strike, float time, float scale, bool skipAttack) {
    // A strike that holds has neither decay nor release; it runs until the timeline is cut.
    const float attack = skipAttack ? 0 : layer.attack * scale;
    float level = attack > 0 && time < attack ? time / attack : 1;
    if (layer.decay > 0 && !strike.holds) {
        level *= std::exp(-std::max(time - attack, 0.0f) / (layer.decay * scale));
    }
    const float release = layer.release * scale;
    if (!strike.holds && release > 0 && time > strike.length - release) {
        // For a strike of 0.2 with a release of 0.05, the factor at 0.175 is 0.025 / 0.05, or
        // half.
        level *= std::max(strike.length - time, 0.0f) / release;
    }
    return level;
}

void renderStrike(const Layer& layer, const Strike& strike, const Variation& variation, bool skipAttack, Random& random,
                  std::vector<float>& out) {
    const float scale = 1 / std::max(variation.speed, 0.01f);
    const int first = samplesIn(strike.start);
    // Cuts a strike off at the end of the timeline. The count may be zero or less, and then
    // nothing is written.
    const int count = std::min(samplesIn(strike.length), static_cast<int>(out.size()) - first);
    Oscillator oscillator(layer.wave, layer.partials);
    StateVariableFilter filter(layer.filter, layer.resonance);
    for (int index = 0; index < count; ++index) {
        const float time = static_cast<float>(index) / kSampleRate;
        const float progress = strike.length > 0 ? time / strike.length : 0;
        // Vibrato and tremolo follow the timeline's clock, not the strike's, so repeated strikes
        // do not restart the swing.
        const float absolute = strike.start + time;
        float frequency = glideAt(layer.frequency, progress) * strike.pitch;
        if (layer.vibratoDepth > 0) {
            frequency *= semitones(layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * absolute));
        }
        float sample = oscillator.next(frequency, random, layer.density);
        if (layer.filter != Filter::None) {
            // The cutoff moves with the strike's pitch, so that a shifted clip keeps its tone
            // colour.
            sample = filter.next(sample, glideAt(layer.cutoff, progress) * strike.pitch);
        }
        float level = envelope(layer, strike, time, scale, skipAttack) * layer.gain;
        if (layer.tremoloDepth > 0) {
            // A depth of 0.4 swings the level between 0.6 and 1, so tremolo never makes a layer
            // louder.
            level *= 1 - layer.tremoloDepth * (0.5f + 0.5f * std::sin(kTwoPi * layer.tremoloRate * absolute));
        }
        out[static_cast<std::size_t>(first + index)] += sample * level;
    }
}

/// The family's continuous sound over the whole timeline.
std::vector<float> renderTimeline(const Family& family, const Variation& variation, const Timeline& timeline) {
    std::vector<float> out(static_cast<std::size_t>(samplesIn(timeline.total)));
    const float scale = 1 / std::max(variation.speed, 0.01f);
    // A plain loop's end is blended into the lead-in before it, where a slow attack would still be
    // rising and make the seam dip.
    const bool skipAttack = isChain(family) && family.startLength <= 0;
    for (int index = 0; index < family.layers.size(); ++index) {
        const Layer& layer = family.layers[index];
        // Each layer has a stream of its own, so a change in how much one draws leaves the others
        // alone. The index is part of the seed, so reordering layers alters their random parts.
        Random random(variation.seed * 7919 + index * 104729 + 1);
        const List<Strike> strikes = strikesOf(layer, timeline, scale, semitones(variation.pitch), random);
        for (int strike = 0; strike < strikes.size(); ++strike) {
            renderStrike(layer, strikes[strike], variation, skipAttack, random, out);
        }
    }
    float peak = 0;
    for (const float sample : out) {
        peak = std::max(peak, std::abs(sample));
    }
    // A peak of 2 at gain 1 gives 0.475, which brings the peak to 0.95; a quieter sound keeps its
    // gain. The peak is taken over the whole timeline, so the parts of a chain are turned down
    // alike.
    const float gain =
        variation.gain * (peak * variation.gain > kHighestPeak ? kHighestPeak / (peak * variation.gain) : 1);
    for (float& sample : out) {
        sample *= gain;
    }
    return out;
}

/// Cross-fades the loop's last moments with the sound just before its start, so that its end runs into its start.
void closeLoop(std::vector<float>& clip, const std::vector<float>& whole, int from, int seam) {
    const int size = static_cast<int>(clip.size());
    for (int index = std::max(size - seam, 0); index < size; ++index) {
        // A seam of 3 samples blends by 1/4, 2/4 and 3/4. The last one leans towards whole[from -
        // 1], which the loop's first sample follows naturally.
        const float blend = static_cast<float>(index - (size - seam) + 1) / static_cast<float>(seam + 1);
        const float before = whole[static_cast<std::size_t>(from - size + index)];
        clip[static_cast<std::size_t>(index)] = lerp(clip[static_cast<std::size_t>(index)], before, blend);
    }
}

void dieAway(std::vector<float>& clip) {
    const float size = static_cast<float>(clip.size());
    for (std::size_t index = 0; index < clip.size(); ++index) {
        const float progress = static_cast<float>(index) / size;
        // Halfway through the tail, at a progress of 0.925, this factor is 0.5. The clip's first
        // sample is left unchanged, so that it still joins the loop.
        const float tail = progress > 1 - kEndTail ? (1 - progress) / kEndTail : 1;
        clip[index] *= std::exp(-kEndFall * progress) * tail;
    }
}

}  // namespace

float effectLength(const Family& family, const Variation& variation) {
    const Timeline timeline = timelineOf(family, variation);
    // Subtracts rounded sample counts rather than seconds, to match the number of samples that
    // renderEffect returns.
    return static_cast<float>(samplesIn(timeline.to) - samplesIn(timeline.from)) / kSampleRate;
}

std::vector<float> renderEffect(const Family& family, const Variation& variation) {
    const Timeline timeline = timelineOf(family, variation);
    const std::vector<float> whole = renderTimeline(family, variation, timeline);
    const int from = samplesIn(timeline.from);
    const int to = std::min(samplesIn(timeline.to), static_cast<int>(whole.size()));
    std::vector<float> clip(whole.begin() + from, whole.begin() + std::max(from, to));
    // A family that is no chain yields its whole sound whichever part is asked for, so neither
    // step applies to it.
    if (isChain(family) && variation.part == Part::Loop) {
        closeLoop(clip, whole, from, samplesIn(timeline.seam));
    } else if (isChain(family) && variation.part == Part::End) {
        dieAway(clip);
    }
    return clip;
}

}  // namespace gorvanth::engine::synth
