// Where the game would open a screen that is not built yet, it goes on sensibly instead of waiting for it.
// Each definition is weak, so the real one takes its place as soon as it exists; then delete it here.
#include "engine/engine.h"

namespace gorvanth {}  // namespace gorvanth
