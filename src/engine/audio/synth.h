// A small synthesiser for sound effects: a sound is a family of layers (tones, filtered noise, crackle) rendered with
// the variation of one numbered clip. A family can also be a chain of a start, a loop and an end that join.
#pragma once

#include <string>
#include <vector>

#include "engine/base/list.h"

namespace gorvanth::engine::synth {

constexpr int kSampleRate = 22050;
/// The loudest a rendered sound may peak; louder ones are turned down as a whole.
constexpr float kHighestPeak = 0.95f;

enum class Wave { Sine, Square, Saw, Triangle, Noise, Dust };
enum class Filter { None, LowPass, HighPass, BandPass };
enum class Part { Whole, Start, Loop, End };

/// A value that moves from one end to the other over a layer's length, evenly in pitch.
struct Glide {
    float from = 0;
    float to = 0;
};

struct Partial {
    float ratio = 1;
    float gain = 1;
};

/// One voice of a sound. Times are in seconds, frequencies in cycles a second.
struct Layer {
    Wave wave = Wave::Sine;
    float at = 0;
    /// 0 lasts the whole of a chain or loop.
    float length = 0.2f;
    float attack = 0.002f;
    /// The time in which it falls to a third; 0 holds.
    float decay = 0;
    float release = 0.01f;
    Glide frequency{440, 440};
    /// Further sine partials over the fundamental; a sine layer with none is pure.
    List<Partial> partials;
    float vibratoRate = 0;
    float vibratoDepth = 0;  ///< semitones
    float tremoloRate = 0;
    float tremoloDepth = 0;  ///< 0 to 1
    Filter filter = Filter::None;
    Glide cutoff{2000, 2000};
    float resonance = 0.7f;
    /// Clicks a second of a Dust layer.
    float density = 200;
    /// 0 repeats through a chain or loop.
    int repeat = 1;
    float every = 0.1f;
    /// Each repeat moves its pitch up to this many semitones either way, and its start by up to a tenth of `every`.
    float jitter = 0;
    float gain = 0.5f;
};

struct Family {
    std::string name;
    List<Layer> layers;
    // The parts of a chain, or of a plain loop when only `loopLength` is set.
    float startLength = 0;
    float loopLength = 0;
    float endLength = 0;
};

/// What tells the numbered clips of one family apart.
struct Variation {
    int seed = 0;
    float pitch = 0;  ///< semitones
    float speed = 1;
    float gain = 1;
    Part part = Part::Whole;
};

/// Seconds, worked out without rendering.
float effectLength(const Family& family, const Variation& variation);
/// Mono samples at kSampleRate.
std::vector<float> renderEffect(const Family& family, const Variation& variation);

}  // namespace gorvanth::engine::synth
