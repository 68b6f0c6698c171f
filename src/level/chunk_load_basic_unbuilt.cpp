/*
 * Defines the same methods as chunk_load_basic.cpp, so link only one.
 */
#include "level/chunk_load_basic.h"

namespace gorvanth {

void ChunkLoadBasic::RealAwake() NOT_BUILT()

void ChunkLoadBasic::SaveAllChunks() NOT_BUILT()

void ChunkLoadBasic::FindDiscrepancies() NOT_BUILT()

}  // namespace gorvanth
