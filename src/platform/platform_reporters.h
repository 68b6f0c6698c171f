// The phone edition's crash reporter and analytics service, as they are started at launch. Neither reaches anything
// from here: they keep what they were started with and say so in the log, without their keys.
#pragma once

#include <string>

namespace gorvanth {

class CrashReporter {
public:
    static inline bool started = false;
    static inline bool catchesExceptions = false;

    static void Init(std::string appId);
    static void EnableExceptionHandler();
};

class AnalyticsService {
public:
    enum class Stage { Off, PreInitialised, Started };

    static inline Stage stage = Stage::Off;
    static inline std::string channel;

    static void PreInit(std::string appKey, std::string channelId);
    /// Once the player has accepted the privacy terms.
    static void Init(std::string appKey, std::string channelId);
    /// Back to a new process's state, as the engine resets.
    static void forget();
};

}  // namespace gorvanth
