#pragma once

#include <cstdint>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Keeps a clock in step with the server's and tells which timed events are running.
/// Times are milliseconds since 1970, UTC.
class GameEventManager : public Component {
public:
    /// Empty when the scene has none.
    static Ref<GameEventManager> Instance();

    static inline bool IsTimeSyncValid = false;
    static inline std::int64_t CurrentEstimatedServerTime = 0;

    /// -1 while the time cannot be trusted.
    static std::int64_t GetServerTimestamp();

    /// 0 while the time cannot be trusted.
    static std::int64_t GetServerTime();

    bool IsEventActive(std::string_view eventName) const;
    void ForceSync();
};

}  // namespace gorvanth
