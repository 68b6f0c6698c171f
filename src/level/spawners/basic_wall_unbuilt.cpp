/*
 * Gives BasicWall's methods the NOT_BUILT macro as their body; the one that returns a hole passes
 * it {}.
 */
#include "level/spawners/basic_wall.h"

namespace gorvanth {

void BasicWall::GetInfo() NOT_BUILT()

void BasicWall::Spawn(Shared<SpawnerBasic> spawner, std::string wallName, Vec2 myPos, Vec2 myScale,
    Ref<Chunk> startingChunkReal) NOT_BUILT()

Ref<Hole> BasicWall::CreateHole(Shared<SpawnerBasic> spawner, Vec2 myPos, Vec2 myScale) NOT_BUILT({})

}  // namespace gorvanth
