/*
 * Sends the two audible channels to the info log, each behind a coloured tag, and records when the
 * component started.
 */
#include "core/debug_test_time.h"

namespace gorvanth {

void DebugTestTime::onStart() {
    instance = this;
    startTime = Time::time();
}

void DebugTestTime::LogQN(std::string_view message) {
    logInfo("<color=#FFC0CB>[QN]:</color> {}", message);
}

void DebugTestTime::LogIM(std::string_view message) {
    logInfo("<color=#FFC0CB>[IM]:</color> {}", message);
}

}  // namespace gorvanth
