/*
 * Gives the region-building methods their bodies through the NOT_BUILT macro. The macro's argument
 * follows the return type: nothing for void, false for bool and {} for Routine, so a changed
 * return type needs a changed argument.
 */
#include "level/streaming/streaming_gen.h"

namespace gorvanth {

void StreamingGen::CreateTestTeleportMap() NOT_BUILT()

void StreamingGen::CreateRegion() NOT_BUILT()

void StreamingGen::CreateInitialMap(std::string mapType) NOT_BUILT()

bool StreamingGen::PlaceChunk(std::string chunkExit, int chunkX, int chunkY) NOT_BUILT(false)

void StreamingGen::FillMapChunks(std::string fillType) NOT_BUILT()

Routine StreamingGen::FillMapChunks2(std::string fillType) NOT_BUILT({})

bool StreamingGen::CanUseChunk(Ref<Node> myChunkGo, Shared<ChunkData> myChunkBasic, bool checkSessionData,
    int randChunkNum, int chunkShape, Vec3 myNewPos) NOT_BUILT(false)

}  // namespace gorvanth
