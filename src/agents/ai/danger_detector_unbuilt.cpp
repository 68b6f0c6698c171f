/*
 * Defines DangerDetector::onStart through the NOT_BUILT macro.
 */
#include "agents/ai/danger_detector.h"

namespace gorvanth {

void DangerDetector::onStart() NOT_BUILT()

}  // namespace gorvanth
