/*
 * Logs a line on creation and publishes the component through a static reference.
 */
#include "core/permanent_starter.h"

namespace gorvanth {

void PermanentStarter::onCreate() {
    logError("PERMANENT STARTER");
    permanentStarter = this;
}

}  // namespace gorvanth
