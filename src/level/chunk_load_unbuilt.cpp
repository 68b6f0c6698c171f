/*
 * Defines the same method as chunk_load.cpp, so link only one.
 */
#include "level/chunk_load.h"

namespace gorvanth {

void ChunkLoad::RealAwake() NOT_BUILT()

}  // namespace gorvanth
