/*
 * Keeps the start-up state of the crash reporter and the analytics in static fields, which one
 * hook on the engine's reset phase clears together.
 */
#include "platform/platform_reporters.h"

#include "engine/engine.h"
#include "engine/scene/frame.h"

namespace gorvanth {
namespace {

const PhaseHook kForget(Phase::Reset, AnalyticsService::forget);

}  // namespace

void CrashReporter::Init(std::string appId) {
    started = !appId.empty();
    logInfo(started ? "the crash reporter has started" : "the crash reporter has no application id and stays off");
}

void CrashReporter::EnableExceptionHandler() {
    // Copies the state of this moment: called before Init it stores false, and a later Init does
    // not change that.
    catchesExceptions = started;
}

void AnalyticsService::PreInit(std::string appKey, std::string channelId) {
    // Moves forward from Off only, so a call after Init leaves the stage at Started, though the
    // channel is still replaced.
    if (stage == Stage::Off) {
        stage = Stage::PreInitialised;
    }
    channel = std::move(channelId);
    logInfo("the analytics service is pre-initialised for the channel " + channel +
            (appKey.empty() ? " without an application key" : ""));
}

void AnalyticsService::Init(std::string appKey, std::string channelId) {
    stage = Stage::Started;
    channel = std::move(channelId);
    logInfo("the analytics service has started for the channel " + channel +
            (appKey.empty() ? " without an application key" : ""));
}

void AnalyticsService::forget() {
    stage = Stage::Off;
    channel.clear();
    CrashReporter::started = false;
    CrashReporter::catchesExceptions = false;
}

}  // namespace gorvanth
