/*
 * Keeps the one lighting device in use, which starts as the plain base device, and implements a
 * recording device that logs what it would show.
 */
#include "platform/lighting_device.h"

#include "engine/scene/frame.h"

namespace gorvanth {
namespace {

std::unique_ptr<LightingDevice>& installed() {
    static std::unique_ptr<LightingDevice> device = std::make_unique<LightingDevice>();
    return device;
}

// Each run of the engine starts with the lights absent again.
const PhaseHook kAbsentAgain(Phase::Reset, [] { LightingDevice::install({}); });

}  // namespace

// The reference holds only until the next install, which destroys the device it replaces.
LightingDevice& LightingDevice::current() {
    return *installed();
}

void LightingDevice::install(std::unique_ptr<LightingDevice> device) {
    installed() = device ? std::move(device) : std::make_unique<LightingDevice>();
}

int RecordingLightingDevice::initialize() {
    ++initializeCalls;
    return initializeResult_;
}

int RecordingLightingDevice::light(std::uint32_t /*locationMask*/, std::uint32_t color) {
    // Only the last colour before an update is kept, whatever the location; update then records it
    // with its time.
    pending_ = color;
    return kLightingSuccess;
}

int RecordingLightingDevice::update() {
    shown.add({.color = pending_, .realTime = engine::Time::realTime()});
    return kLightingSuccess;
}

int RecordingLightingDevice::release() {
    ++releaseCalls;
    return kLightingSuccess;
}

}  // namespace gorvanth
