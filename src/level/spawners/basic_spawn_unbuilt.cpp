/*
 * Gives BasicSpawn's methods NOT_BUILT bodies; a program links either these or the working ones,
 * not both.
 */
#include "level/spawners/basic_spawn.h"

namespace gorvanth {

void BasicSpawn::GetInfo() NOT_BUILT()

void BasicSpawn::DetermineSpawnType(Shared<SpawnerBasic> spawnerBasic, Ref<Chunk> startingChunkReal) NOT_BUILT()

void BasicSpawn::Spawn(Shared<SpawnerBasic> spawnerBasic, std::string spawnerName, Ref<Chunk> startingChunkReal)
    NOT_BUILT()

}  // namespace gorvanth
