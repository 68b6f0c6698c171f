/*
 * Gives onStart and each log channel, the muted ones included, a NOT_BUILT body. None of them
 * holds code of its own: no start time is recorded and no tag is put before a message here.
 */
#include "core/debug_test_time.h"

namespace gorvanth {

void DebugTestTime::onStart() NOT_BUILT()

void DebugTestTime::Log(std::string_view message) NOT_BUILT()

void DebugTestTime::LogSkin(std::string_view message) NOT_BUILT()

void DebugTestTime::LogErr(std::string_view message) NOT_BUILT()

void DebugTestTime::LogAnti(std::string_view message) NOT_BUILT()

void DebugTestTime::LogDelete(std::string_view message) NOT_BUILT()

void DebugTestTime::LogIOS(std::string_view message) NOT_BUILT()

void DebugTestTime::LogEvent(std::string_view message) NOT_BUILT()

void DebugTestTime::LogQN(std::string_view message) NOT_BUILT()

void DebugTestTime::LogIM(std::string_view message) NOT_BUILT()

}  // namespace gorvanth
