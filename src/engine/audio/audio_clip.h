// A sound or a piece of music. Its length is known from the start; its samples are made only when a device first
// needs them, so a silent run never pays for them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gorvanth::engine {

/// What the sound device keeps for a clip.
struct DeviceClip;

class AudioClip {
public:
    std::string name;
    /// Seconds, at pitch 1.
    float length = 0;
    int sampleRate = 22050;
    /// 1 or 2. Only a clip of one channel can be panned.
    int channels = 1;
    /// Gives the samples, from -1 to 1, channels interleaved. Called once for each device that is opened.
    std::function<std::vector<float>()> makeSamples;

    mutable std::shared_ptr<DeviceClip> deviceCopy;
};

}  // namespace gorvanth::engine
