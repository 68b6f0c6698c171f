#include "agents/agent.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {




















}  // namespace gorvanth
