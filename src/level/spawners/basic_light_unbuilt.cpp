/*
 * Gives BasicLight's GetInfo and Spawn the NOT_BUILT macro as their whole body.
 */
#include "level/spawners/basic_light.h"

namespace gorvanth {

void BasicLight::GetInfo() NOT_BUILT()

void BasicLight::Spawn(Shared<SpawnerBasic> spawner, std::string lightRealName, Vec2 myPos, Vec2 myScale,
    Ref<Chunk> startingChunkReal) NOT_BUILT()

}  // namespace gorvanth
