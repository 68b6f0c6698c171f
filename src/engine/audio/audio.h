// Sound output: hands the playing sources to the voices of the device. With no device open, everything runs silently.
#pragma once

#include <vector>

namespace gorvanth::engine {

class AudioSource;

class Audio {
public:
    /// When more sources play than there are voices, music and then the loudest sounds are heard.
    static constexpr int kVoiceCount = 64;
    static constexpr int kMemorySampleRate = 44100;

    static inline float masterVolume = 1;

    /// Opens the system's default output. Without one it logs a single line and gives false.
    static bool openDevice();
    /// Opens an output that plays only when `renderToMemory` asks.
    static bool openMemoryDevice();
    static void closeDevice();
    static bool hasDevice();
    /// The next seconds of the memory device's output, left and right interleaved.
    static std::vector<float> renderToMemory(float seconds);

    /// The frame loop calls this with the real time that the frame took.
    static void update(float seconds);

private:
    static void advanceClocks(float seconds);
    static void driveVoices();
};

}  // namespace gorvanth::engine
