/*
 * Estimates the server's time between requests and answers month-based event queries from it.
 * ExecuteTimeSync fetches a timestamp and ApplyServerTime stores it beside the local clock
 * reading; TrackServerTime then rebuilds the public estimate from that pair about once a second.
 * The drift check, the hourly loop and ForceSync all go through StartTimeSync, which keeps one
 * synchronisation at a time. onCreate must settle which instance counts before onStart launches
 * the routines.
 */
#include "progression/game_event_manager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "net/fake_server_notice.h"
#include "net/network_checker.h"

namespace gorvanth {

namespace {

constexpr float kDriftLimitMs = 300000;
constexpr std::int64_t kHourMs = 3600000;

/// The skin events of the home base's courier, each running through whole months of the server's year (UTC), from
/// the first to the last month named: a summer drink from June to August, the first milk tea of autumn from September
/// to November.
struct TimedEvent {
    std::string_view name;
    unsigned firstMonth;
    unsigned lastMonth;
};

constexpr TimedEvent kTimedEvents[] = {
    {.name = "summerskin", .firstMonth = 6, .lastMonth = 8},
    {.name = "fallskin", .firstMonth = 9, .lastMonth = 11},
};

/// The month, 1 to 12, of a server time in milliseconds since 1970, UTC.
unsigned utcMonth(std::int64_t timestamp) {
    const auto day = std::chrono::floor<std::chrono::days>(
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(timestamp)));
    return static_cast<unsigned>(std::chrono::year_month_day(day).month());
}

/// Clears the handle of the synchronisation in progress however the routine ends, unless a newer one has taken
/// its place meanwhile.
struct ClearOnExit {
    // Held by reference so that the destructor compares against the generation current at exit,
    // while `own` keeps the one the routine started with.
    RoutineHandle& handle;
    const int& generation;
    int own;
    ~ClearOnExit() {
        if (generation == own) {
            handle = {};
        }
    }
};

}  // namespace

Ref<GameEventManager> GameEventManager::Instance() {
    if (!_instance) {
        _instance = findOfType<GameEventManager>();
        if (!_instance) {
            logError("无GameEventManager实例");
        }
    }
    return _instance;
}

std::int64_t GameEventManager::GetServerTimestamp() {
    // A valid clock still yields -1 on a weak network, so events switch off there too.
    if (!Instance() || !IsTimeSyncValid || NetworkChecker::IsWeakNetwork) {
        return -1;
    }
    return CurrentEstimatedServerTime;
}

std::int64_t GameEventManager::GetServerTime() {
    const std::int64_t timestamp = GetServerTimestamp();
    return timestamp < 1 ? 0 : timestamp;
}

void GameEventManager::onCreate() {
    if (_instance && _instance != this) {
        // Tells onStart to launch nothing on the node being destroyed.
        duplicate_ = true;
        destroy(node());
        return;
    }
    _instance = this;
    node()->keepAcrossScenes();
    _lastSyncedServerTime = 0;
    _lastSyncLocalTimer = Time::realTime();
    // The static clock fields outlive a component, so a new instance has to reset them.
    IsTimeSyncValid = false;
    _currentRetryCount = 0;
    CurrentEstimatedServerTime = 0;
}

void GameEventManager::onStart() {
    if (duplicate_) {
        return;
    }
    StartTimeSync();
    restart(trackRoutine_, TrackServerTime());
    restart(hourlyRoutine_, HourlyResyncLoop());
}

void GameEventManager::onDestroy() {
    // A destroyed duplicate must not clear the reference to the surviving instance.
    if (_instance == this) {
        _instance = {};
    }
}

RoutineHandle GameEventManager::restart(RoutineHandle& handle, Routine routine) {
    if (handle) {
        stopRoutine(handle);
        handle = {};
    }
    if (isActiveAndEnabled()) {
        handle = start(std::move(routine));
        // One that ended before its first wait leaves no handle behind.
        if (!handle.running()) {
            handle = {};
        }
    }
    return handle;
}

bool GameEventManager::IsEventActive(std::string_view eventName) const {
    // The device's own clock may be set to anything, so without the server's time no event runs.
    const std::int64_t now = GetServerTimestamp();
    if (now < 1) {
        return false;
    }
    const unsigned month = utcMonth(now);
    for (const TimedEvent& event : kTimedEvents) {
        if (event.name == eventName) {
            return month >= event.firstMonth && month <= event.lastMonth;
        }
    }
    return false;
}

void GameEventManager::ForceSync() {
    // If a synchronisation is already running, StartTimeSync leaves it in place and this reset
    // gives it its full number of retries again.
    _currentRetryCount = 0;
    StartTimeSync();
}

float GameEventManager::CalculateExponentialDelay() const {
    // The count is raised before the call, so with the default settings the waits are 4, 8 and 16
    // seconds; a count of 5 would give 64, capped to 60.
    return std::min(std::exp2(static_cast<float>(_currentRetryCount)) * initialRetryDelay, maxRetryDelay);
}

void GameEventManager::StartTimeSync() {
    if (syncRoutine_ && _currentRetryCount < maxRetryCount) {
        return;
    }
    // Raised before the restart, so that the replaced routine's ClearOnExit sees a newer
    // generation and leaves the new handle alone.
    ++syncGeneration_;
    restart(syncRoutine_, ExecuteTimeSync());
}

void GameEventManager::ApplyServerTime(std::int64_t time) {
    _lastSyncedServerTime = time;
    CurrentEstimatedServerTime = time;
    _lastSyncLocalTimer = Time::realTime();
    IsTimeSyncValid = true;
    _currentRetryCount = 0;
}

Routine GameEventManager::ExecuteTimeSync() {
    const ClearOnExit clear{syncRoutine_, syncGeneration_, syncGeneration_};
    std::int64_t fetched = -1;
    co_await FetchServerTime([&](std::int64_t time) { fetched = time; });
    if (fetched > 0) {
        ApplyServerTime(fetched);
        co_return;
    }
    while (true) {
        if (_currentRetryCount >= maxRetryCount) {
            // Validity is withdrawn only here; during the retries an earlier valid clock goes on
            // counting.
            IsTimeSyncValid = false;
            co_return;
        }
        ++_currentRetryCount;
        co_await realSeconds(CalculateExponentialDelay());
        fetched = -1;
        co_await FetchServerTime([&](std::int64_t time) { fetched = time; });
        if (fetched >= 1) {
            ApplyServerTime(fetched);
            co_return;
        }
    }
}

Routine GameEventManager::FetchServerTime(std::function<void(std::int64_t)> callback) {
    std::int64_t result = -1;
    auto handler = [&result](const JsonNotice& answer) {
        if (answer.hasError) {
            return;
        }
        std::int64_t parsed = 0;
        const char* first = answer.timestamp.data();
        const char* last = first + answer.timestamp.size();
        const auto [end, error] = std::from_chars(first, last, parsed);
        // The whole text must be a number: "12x" or an empty one leaves the result at -1, which
        // the caller treats as a failure.
        if (error == std::errc() && end == last && first != last) {
            result = parsed;
        }
    };
    co_await (noticeRequest ? noticeRequest(handler) : FakeServerNotice::TryToGetNotice_JustNotice(handler));
    callback(result);
}

Routine GameEventManager::TrackServerTime() {
    while (true) {
        if (IsTimeSyncValid) {
            const float elapsed = (Time::realTime() - _lastSyncLocalTimer) * 1000.0F;
            // Computed from the last synchronisation instead of adding to the previous estimate,
            // so late wake-ups do not accumulate an error.
            CurrentEstimatedServerTime = _lastSyncedServerTime + static_cast<std::int64_t>(elapsed);
            if (elapsed > kDriftLimitMs) {
                StartTimeSync();
            }
        }
        co_await realSeconds(1);
    }
}

Routine GameEventManager::HourlyResyncLoop() {
    while (true) {
        if (!IsTimeSyncValid) {
            co_await realSeconds(5);
            continue;
        }
        const std::int64_t estimate = CurrentEstimatedServerTime;
        // The start of the estimate's UTC hour, floored also before 1970.
        std::int64_t hourStart = estimate - estimate % kHourMs;
        if (estimate % kHourMs < 0) {
            hourStart -= kHourMs;
        }
        // At 7380000 (02:03) the hour began at 7200000, which leaves 3420000 ms, a wait of 3420
        // seconds.
        const std::int64_t untilNextHour = std::max<std::int64_t>(hourStart + kHourMs - estimate, 0);
        co_await realSeconds(std::clamp(static_cast<float>(untilNextHour) / 1000.0F, 0.25F, 3600.0F));
        if (IsTimeSyncValid) {
            _currentRetryCount = 0;
            StartTimeSync();
            // Carries the estimate past the full hour, so that waking slightly early does not
            // bring a second request at once.
            co_await realSeconds(2);
        }
    }
}

}  // namespace gorvanth
