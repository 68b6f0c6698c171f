#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/json_notice.h"

namespace gorvanth {

/// Keeps a clock in step with the server's and tells which timed events are running.
/// Times are milliseconds since 1970, UTC. The clock asks the notice service for its time, counts on from there with
/// the unscaled engine clock, asks again every full hour and after five minutes of drift, and retries a failed
/// request with growing delays. Once the retries of a synchronisation are used up, it stays invalid until ForceSync.
class GameEventManager : public Component {
public:
    /// Empty when the scene has none.
    static Ref<GameEventManager> Instance();

    static inline bool IsTimeSyncValid = false;
    static inline std::int64_t CurrentEstimatedServerTime = 0;

    /// The request that brings the server's time; the notice service unless a test puts another in.
    using NoticeRequest = std::function<Routine(std::function<void(const JsonNotice&)>)>;
    static inline NoticeRequest noticeRequest;

    /// -1 while the time cannot be trusted.
    static std::int64_t GetServerTimestamp();

    /// 0 while the time cannot be trusted.
    static std::int64_t GetServerTime();

    bool IsTimeValid() const { return IsTimeSyncValid; }

    bool IsEventActive(std::string_view eventName) const;
    void ForceSync();
    /// Seconds before the next retry.
    float CalculateExponentialDelay() const;

    // Settings of the scene object.
    float initialRetryDelay = 2;
    float maxRetryDelay = 60;
    std::int32_t maxRetryCount = 3;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void StartTimeSync();
    void ApplyServerTime(std::int64_t time);
    Routine ExecuteTimeSync();
    Routine FetchServerTime(std::function<void(std::int64_t)> callback);
    Routine TrackServerTime();
    Routine HourlyResyncLoop();
    /// Starts a routine in place of one of the same kind that still runs.
    RoutineHandle restart(RoutineHandle& handle, Routine routine);

    static inline Ref<GameEventManager> _instance;

    std::int64_t _lastSyncedServerTime = 0;
    float _lastSyncLocalTimer = 0;
    std::int32_t _currentRetryCount = 0;
    RoutineHandle trackRoutine_;
    RoutineHandle hourlyRoutine_;
    RoutineHandle syncRoutine_;
    int syncGeneration_ = 0;
    bool duplicate_ = false;
};

}  // namespace gorvanth
