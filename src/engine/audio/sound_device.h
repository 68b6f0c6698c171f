// The voices of an OpenAL output. It knows nothing of the scene: Audio tells each voice what to play and how.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace gorvanth::engine {

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    /// From -1, left, to 1, right.
    float pan = 0;
    bool loop = false;
};

class SoundDevice {
public:
    /// Both give null when the output cannot be opened.
    static std::unique_ptr<SoundDevice> openDefault(int voiceCount);
    static std::unique_ptr<SoundDevice> openInMemory(int voiceCount, int sampleRate);
    ~SoundDevice();

    int voiceCount() const { return static_cast<int>(voices_.size()); }
    void configure(int voice, const VoiceSettings& settings);
    void play(int voice, const AudioClip& clip, float startTime);
    void stop(int voice);
    bool sounding(int voice) const;

    /// Stereo, interleaved. Empty for an output that is not in memory.
    std::vector<float> render(int frames);

    struct Output;

private:
    SoundDevice(std::shared_ptr<Output> output, int voiceCount);

    unsigned bufferOf(const AudioClip& clip);

    std::shared_ptr<Output> output_;
    std::vector<unsigned> voices_;
};

}  // namespace gorvanth::engine
