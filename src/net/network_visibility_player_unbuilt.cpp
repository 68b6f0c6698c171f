/*
 * Gives `NetworkVisibilityPlayer::RefreshAll` a definition through the `NOT_BUILT` macro, without
 * statements.
 */
#include "net/network_visibility_player.h"

namespace gorvanth {

void NetworkVisibilityPlayer::RefreshAll() NOT_BUILT()

}  // namespace gorvanth
