/*
 * A program can link this or agent_placement.cpp, not both: each defines BasicAgent's methods.
 */
#include "level/spawners/basic_agent.h"

namespace gorvanth {

void BasicAgent::GetInfo() NOT_BUILT()

void BasicAgent::Spawn(Shared<SpawnerBasic> spawner, std::string agentName, Vec2 myPos, Vec2 myScale,
    Ref<Chunk> startingChunkReal) NOT_BUILT()

}  // namespace gorvanth
