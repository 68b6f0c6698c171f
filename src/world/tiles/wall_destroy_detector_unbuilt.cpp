/*
 * Defines seven WallDestroyDetector methods through the NOT_BUILT macro instead of written bodies;
 * the one that returns a Routine hands the macro an empty brace pair, while the six void ones hand
 * it nothing.
 */
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {

void WallDestroyDetector::RevertAllVars() NOT_BUILT()

    void WallDestroyDetector::collided(Ref<Collider> other, bool isRaycast, bool isSmallerDetector) NOT_BUILT()

        void WallDestroyDetector::RaycastCollisions() NOT_BUILT()

            void WallDestroyDetector::SetBreakModifier(float speed) NOT_BUILT()

                void WallDestroyDetector::EnableIfPossible() NOT_BUILT()

                    void WallDestroyDetector::DisableIfPossible() NOT_BUILT()

                        Routine WallDestroyDetector::RevertWallDestroyDetector(bool isImmediate) NOT_BUILT({})

}  // namespace gorvanth
