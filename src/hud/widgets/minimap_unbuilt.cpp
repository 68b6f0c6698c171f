/*
 * Defines the open world's map drawing, UpdateMiniMapStreaming, through NOT_BUILT alone.
 */
#include "hud/widgets/minimap.h"

namespace gorvanth {

void Minimap::UpdateMiniMapStreaming() NOT_BUILT()

}  // namespace gorvanth
