// WAV files: reading one into a clip, and writing samples as one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace gorvanth::engine {

/// Reads 8, 16, 24 or 32-bit integer or 32-bit float samples of one or two channels. Throws an Error on anything else,
/// or on a file that is cut short.
AudioClip readWav(std::string_view bytes, std::string name);
/// 16-bit samples, channels interleaved.
std::string wavBytes(const std::vector<float>& samples, int sampleRate, int channels = 1);

}  // namespace gorvanth::engine
