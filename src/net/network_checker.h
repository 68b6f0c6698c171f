// Grades the device's network every few seconds by timing a fetch of a small page, and decides whether an online
// action of the friends and chat windows may go ahead, telling the player why not where asked.
#pragma once

#include "core/fwd.h"
#include "core/singleton_mb.h"
#include "engine/engine.h"

namespace gorvanth {

enum class NetworkQualityLevel { Low = 0, Middle = 1, High = 2 };

class NetworkChecker : public SingletonMB<NetworkChecker> {
public:
    /// A response of at least this many seconds is Low.
    static constexpr float LowNetworkDelay = 0.5F;
    /// A response of at least this many seconds, and below Low's, is Middle.
    static constexpr float MiddleNetworkDelay = 0.1F;

    /// The last probe failed or was Low.
    static inline bool IsWeakNetwork = false;
    static inline NetworkQualityLevel networkQualityLevel = NetworkQualityLevel::Low;

    /// Seconds between probes, and each probe's time limit.
    float pingInterval = 3;
    /// Game seconds since the last probe started.
    float pingTimer = 0;

    /// The page that is fetched.
    static std::string PingHttpServer();
    static bool IsNotInternet();
    static NetworkQualityLevel NetworkQualityLevel() { return networkQualityLevel; }
    /// Whether an online action may go ahead now. With `tips`, a popup says so when it may not.
    static bool CanContinue(bool tips);
    /// The grade of a response that took that long.
    static enum NetworkQualityLevel gradeOf(float seconds);

    Routine CheckNetworkLatency();

    void onStart() override;
    void onUpdate() override;
};

}  // namespace gorvanth
