/*
 * Gives the slideshow's three engine hooks NOT_BUILT bodies, without drawing or timing.
 */
#include "camera/quornel_looping_background.h"

namespace gorvanth {

void QuornelLoopingBackground::onEnable() NOT_BUILT()

    void QuornelLoopingBackground::onDisable() NOT_BUILT()

        void QuornelLoopingBackground::onUpdate() NOT_BUILT()

}  // namespace gorvanth
