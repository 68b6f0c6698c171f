/*
 * Gives `NetworkTransform::Reset` a definition through the `NOT_BUILT` macro, without statements.
 */
#include "net/network_transform.h"

namespace gorvanth {

void NetworkTransform::Reset() NOT_BUILT()

}  // namespace gorvanth
