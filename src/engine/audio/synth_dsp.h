// The building blocks that the effect and music synthesisers share: oscillators and a filter. They run on the
// background thread too, so they walk lists by index: a range-for over a List would register with the list.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/audio/synth.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"

namespace gorvanth::engine::synth {

inline constexpr float kTwoPi = 2 * kPi;

inline float glideAt(const Glide& glide, float progress) {
    if (glide.from <= 0 || glide.to <= 0 || glide.from == glide.to) {
        return lerp(glide.from, glide.to, progress);
    }
    return glide.from * std::pow(glide.to / glide.from, clamp01(progress));
}

/// Smooths the jump of a saw or square wave, which would otherwise fold back as hiss.
inline float polyBlep(float phase, float step) {
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

class Oscillator {
public:
    Oscillator(Wave wave, const List<Partial>& partials) : wave_(wave), partials_(&partials) {}

    /// The next sample, from -1 to 1 before partials are added.
    float next(float frequency, Random& random, float density) {
        const float step = std::clamp(frequency / kSampleRate, 0.0f, 0.5f);
        float sample = 0;
        switch (wave_) {
            case Wave::Sine:
                sample = std::sin(kTwoPi * phase_);
                for (int index = 0; index < partials_->size(); ++index) {
                    // A partial above half the sample rate would fold back as a false lower note.
                    const Partial& partial = (*partials_)[index];
                    if (step * partial.ratio < 0.5f) {
                        sample += partial.gain * std::sin(kTwoPi * std::fmod(phase_ * partial.ratio, 1.0f));
                    }
                }
                break;
            case Wave::Square:
                sample = (phase_ < 0.5f ? 1.0f : -1.0f) + polyBlep(phase_, step) -
                         polyBlep(std::fmod(phase_ + 0.5f, 1.0f), step);
                break;
            case Wave::Saw:
                sample = 2 * phase_ - 1 - polyBlep(phase_, step);
                break;
            case Wave::Triangle:
                sample = 1 - 4 * std::abs(phase_ - 0.5f);
                break;
            case Wave::Noise:
                sample = random.range(-1.0f, 1.0f);
                break;
            case Wave::Dust:
                sample = random.value() < density / kSampleRate ? random.range(-1.0f, 1.0f) : 0;
                break;
        }
        phase_ += step;
        phase_ -= std::floor(phase_);
        return sample;
    }

private:
    Wave wave_;
    const List<Partial>* partials_;
    float phase_ = 0;
};

/// A state-variable filter in the trapezoidal form, which stays stable however fast its cutoff moves.
class StateVariableFilter {
public:
    StateVariableFilter(Filter kind, float resonance) : kind_(kind), damping_(1 / std::max(resonance, 0.1f)) {}

    float next(float input, float cutoff) {
        // The coefficients cost a tangent, so they change only when the cutoff has moved by a cycle a second.
        if (std::abs(cutoff - cutoff_) >= 1) {
            cutoff_ = cutoff;
            const float g = std::tan(kPi * std::clamp(cutoff, 20.0f, 0.45f * kSampleRate) / kSampleRate);
            a1_ = 1 / (1 + g * (g + damping_));
            a2_ = g * a1_;
            a3_ = g * a2_;
        }
        const float v3 = input - low_;
        const float v1 = a1_ * band_ + a2_ * v3;
        const float v2 = low_ + a2_ * band_ + a3_ * v3;
        band_ = 2 * v1 - band_;
        low_ = 2 * v2 - low_;
        switch (kind_) {
            case Filter::LowPass:
                return v2;
            case Filter::HighPass:
                return input - damping_ * v1 - v2;
            case Filter::BandPass:
                return v1;
            case Filter::None:
                break;
        }
        return input;
    }

private:
    Filter kind_;
    float damping_;
    float cutoff_ = -10;
    float a1_ = 0;
    float a2_ = 0;
    float a3_ = 0;
    float band_ = 0;
    float low_ = 0;
};

}  // namespace gorvanth::engine::synth
