#include "level/chunk.h"

namespace gorvanth {

void Chunk::SaveChunk() NOT_BUILT()

}  // namespace gorvanth
