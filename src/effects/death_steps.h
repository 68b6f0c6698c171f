// Steps of the death sequence that live in files of their own.
#pragma once

#include "core/fwd.h"

namespace gorvanth {

/// What a dying agent lets fall: everything, for a player of a shared game; what its items allow, for anyone else.
void dropBelongings(StatusEffects& effects, bool killedOnClient);

/// After a player's death: ends the run when every player is down, or lets the dead follow a partner who has left.
void endRunForPlayers(StatusEffects& effects);

}  // namespace gorvanth
