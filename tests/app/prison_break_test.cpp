// A prison cell opened by a player on a floor that plays: who walks free and what the player earns for it.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Builds a small prison by hand in the arena, opens its door as the player and checks who is
// released and what it pays. Tiles, door and prisoners are tied together by one cell number and by
// the door's chunk, so both must be set before the door opens. The prisoners differ only in place
// and owner, which makes the owner the cause of differing outcomes.
constexpr int kCell = 1;
constexpr int kOwner = 7;

TEST_F(GameTest, OpeningAPrisonDoorFreesItsPrisonersAndOnlyTheOwnerlessEarnFreedPrisoner) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = gc->spawnerMain->spawnObjectReal(at(0, 2), {}, "Door", {.myDir = "N"}).as<Door>();
    door->SpawnActions({}, {}, 0, door->startingChunk(), "N", 0, {}, {});
    runFrames(3);
    // Marks the three tiles straight north of the door, y 3 to 5, as the cell; the prisoners stand
    // in its middle row.
    for (int north = 3; north <= 5; ++north) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(at(0, static_cast<float>(north)));
        tile->prison = kCell;
        tile->chunkID = door->startingChunk();
    }
    door->setPrisonObject(kCell);
    door->prisonDoor = kCell;
    door->Lock();
    List<Ref<Agent>> prisoners;
    for (const int owner : {0, 0, kOwner}) {
        // The list size places them side by side: x is -1, 0 and 1 as the list grows.
        const Ref<Agent> prisoner = spawnAgent("Thief", at(prisoners.size() - 1.0F, 4));
        prisoner->setStartingChunk(door->startingChunk());
        prisoner->prisoner = kCell;
        prisoner->ownerID = owner;
        prisoners.add(prisoner);
    }
    place(player, at(0, 1.3f));
    runFrames(2);
    // Read just before the door opens, so that the difference holds only what the release earned.
    const int pointsBefore = gc->sessionData->skillPoints[player->isPlayer];

    door->OpenDoor(player);
    runFor(2s);
    for (const Ref<Agent>& prisoner : prisoners) {
        // The owned prisoner loses its cell number as well; only prisonEscape tells it from the
        // two that count as freed.
        EXPECT_EQ(prisoner->prisoner, 0);
    }
    EXPECT_EQ(prisoners[0]->prisonEscape, kCell);
    EXPECT_EQ(prisoners[1]->prisonEscape, kCell);
    EXPECT_EQ(prisoners[2]->prisonEscape, 0) << "one with an owner stays where it belongs";
    // Twenty points for each ownerless prisoner that walked out.
    EXPECT_EQ(gc->sessionData->skillPoints[player->isPlayer] - pointsBefore, 40);
}

}  // namespace
}  // namespace gorvanth
