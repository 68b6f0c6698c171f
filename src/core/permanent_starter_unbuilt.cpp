/*
 * Gives PermanentStarter::onCreate its definition through the NOT_BUILT macro alone.
 */
#include "core/permanent_starter.h"

namespace gorvanth {

void PermanentStarter::onCreate() NOT_BUILT()

}  // namespace gorvanth
