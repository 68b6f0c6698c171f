/*
 * Defines the same constructor, destructor and six public methods as streaming_world.cpp, with
 * NOT_BUILT as the methods' bodies, so one program can link only one of the two files.
 */
#include "level/streaming/streaming_world.h"

namespace gorvanth {

StreamingWorld::StreamingWorld() = default;

StreamingWorld::~StreamingWorld() = default;

void StreamingWorld::onCreate() NOT_BUILT()

void StreamingWorld::RevertAllVars() NOT_BUILT()

int StreamingWorld::GetWorldChunkPos(int myPos) const NOT_BUILT(0)

int StreamingWorld::GetStreamingChunkObjectIDScattered() NOT_BUILT(0)

bool StreamingWorld::StreamingLoaded(int chunkID, Ref<Chunk> chunkReal) const NOT_BUILT(false)

float StreamingWorld::AdjustZ(Vec2 myPos) const NOT_BUILT(0)

}  // namespace gorvanth
