// The coloured lights of the player's machine, as the game's lighting effects drive them: initialise, reset, set
// every light to one packed colour (0xAARRGGBB, the top byte its brightness), push the change, release. Each answers
// a result code, 0 for success. No lighting library is installed here, so the default device fails to initialise;
// a recording stand-in can take its place.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/engine.h"

namespace gorvanth {

inline constexpr int kLightingSuccess = 0;
inline constexpr int kLightingFailure = 1;
/// Every light of the machine at once.
inline constexpr std::uint32_t kAllLights = 0x07FFFFFF;

class LightingDevice {
public:
    virtual ~LightingDevice() = default;
    virtual int initialize() { return kLightingFailure; }
    virtual int reset() { return kLightingFailure; }
    virtual int light(std::uint32_t locationMask, std::uint32_t color) { return kLightingFailure; }
    virtual int update() { return kLightingFailure; }
    virtual int release() { return kLightingFailure; }

    /// The one device of the program; the absent one until another is installed.
    static LightingDevice& current();
    /// Installs a device, or the absent one again with none.
    static void install(std::unique_ptr<LightingDevice> device);
};

/// Answers a chosen code to "initialise", and keeps every colour it is given with the real time it came at.
class RecordingLightingDevice final : public LightingDevice {
public:
    struct Shown {
        std::uint32_t color = 0;
        float realTime = 0;
    };

    explicit RecordingLightingDevice(int initializeResult = kLightingSuccess) : initializeResult_(initializeResult) {}

    int initialize() override;
    int reset() override { return kLightingSuccess; }
    int light(std::uint32_t locationMask, std::uint32_t color) override;
    int update() override;
    int release() override;

    /// The colours pushed to the lights with `update`, oldest first.
    List<Shown> shown;
    int initializeCalls = 0;
    int releaseCalls = 0;

private:
    int initializeResult_ = kLightingSuccess;
    std::uint32_t pending_ = 0;
};

}  // namespace gorvanth
