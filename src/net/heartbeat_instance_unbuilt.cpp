/*
 * Gives both HeartbeatInstance methods a NOT_BUILT body, IsLoading's with false.
 */
#include "net/heartbeat_instance.h"

namespace gorvanth {

bool HeartbeatInstance::IsLoading() NOT_BUILT(false)

void HeartbeatInstance::setIsLoading(bool value) NOT_BUILT()

}  // namespace gorvanth
