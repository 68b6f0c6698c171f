/*
 * Defines the method that streaming_tile_array.cpp also defines; link only one.
 */
#include "level/streaming/streaming_tile_array.h"

namespace gorvanth {

void StreamingTileArray::RevertAllVars() NOT_BUILT()

}  // namespace gorvanth
