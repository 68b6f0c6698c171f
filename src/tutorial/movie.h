#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The film that plays while a demo waits for players.
class Movie : public Component {};

}  // namespace gorvanth
