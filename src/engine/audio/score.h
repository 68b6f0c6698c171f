// Music from short scores: sections of chords with their drum and bass patterns, played in a set order, with a melody
// composed from a seed over the chords. A track is made to loop: its last bar runs into its first.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/base/list.h"

namespace gorvanth::engine::synth {

/// Sixteen steps to a bar of four beats.
constexpr int kStepsPerBar = 16;

struct Section {
    std::string name;
    /// Scale degrees from 1, one chord a bar.
    List<int> chords;
    // One character a step; a pattern shorter than a bar repeats. Drums: 'x' a hit, 'o' an open or heavy one.
    // Bass: 'x' the root, 'f' the fifth, 't' the third, 'o' the octave, '-' holds, '.' rests.
    std::string kick;
    std::string snare;
    std::string hat;
    std::string bass;
};

struct Instrument {
    /// "square", "saw", "triangle", "sine", "pluck", "bell" or "organ".
    std::string sound = "square";
    int octave = 4;
    float gain = 1;
};

struct Track {
    std::string name;
    float tempo = 110;  ///< beats a minute
    int root = 2;       ///< semitones above C
    List<int> scale{0, 2, 3, 5, 7, 8, 10};
    Instrument lead;
    Instrument bass{.sound = "saw", .octave = 2};
    Instrument pad{.sound = "triangle", .octave = 3};
    /// "chord", "arp" or "none".
    std::string padStyle = "chord";
    /// Delays every second step by this share of a step.
    float swing = 0;
    // The melody.
    int seed = 1;
    int notesPerBar = 8;
    float rests = 0.25f;
    int range = 9;  ///< scale steps above the lowest note
    List<Section> sections;
    /// Section names in playing order.
    List<std::string> form;

    int bars() const;
    float length() const;
};

/// Mono samples at kSampleRate, exactly `length()` long.
std::vector<float> renderTrack(const Track& track);

}  // namespace gorvanth::engine::synth
