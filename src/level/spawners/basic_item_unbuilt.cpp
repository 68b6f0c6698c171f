/*
 * Gives BasicItem's GetInfo and Spawn the NOT_BUILT macro as their whole body.
 */
#include "level/spawners/basic_item.h"

namespace gorvanth {

void BasicItem::GetInfo() NOT_BUILT()

void BasicItem::Spawn(Shared<SpawnerBasic> spawner, std::string itemName, Vec2 myPos, Vec2 myScale,
    Ref<Chunk> startingChunkReal) NOT_BUILT()

}  // namespace gorvanth
