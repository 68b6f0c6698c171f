/*
 * Gives Safe's lock members NOT_BUILT bodies, with false for locked().
 */
#include "world/objects/machines/safe.h"

namespace gorvanth {

void Safe::UnlockSafe() NOT_BUILT()

    bool Safe::locked() const NOT_BUILT(false)

        void Safe::setLocked(bool value) NOT_BUILT()

}  // namespace gorvanth
