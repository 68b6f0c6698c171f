/*
 * Gives BasicObject's methods the NOT_BUILT macro as their body; AdjustZ, which returns a float,
 * passes it 0.
 */
#include "level/spawners/basic_object.h"

namespace gorvanth {

void BasicObject::GetInfo() NOT_BUILT()

void BasicObject::Spawn(Shared<SpawnerBasic> spawner, std::string objectRealName, Vec2 myPos, Vec2 myScale,
    Ref<Chunk> startingChunkReal) NOT_BUILT()

float BasicObject::AdjustZ(Vec2 myPos, bool onFloor, bool onShadowLayer, bool beneathPlayer) NOT_BUILT(0)

}  // namespace gorvanth
