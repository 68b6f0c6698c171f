#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The tagged debug logs. Only the platform (QN) and messaging (IM) channels write anything.
class DebugTestTime : public Component {
public:
    static inline Ref<DebugTestTime> instance;
    static inline float startTime = 0.0f;

    void onStart() override;

    // Muted channels
    static void Log(std::string_view message) {}
    static void LogSkin(std::string_view message) {}
    static void LogErr(std::string_view message) {}
    static void LogAnti(std::string_view message) {}
    static void LogDelete(std::string_view message) {}
    static void LogIOS(std::string_view message) {}
    static void LogEvent(std::string_view message) {}

    static void LogQN(std::string_view message);
    static void LogIM(std::string_view message);
};

}  // namespace gorvanth
