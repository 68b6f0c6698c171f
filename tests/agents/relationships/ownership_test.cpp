// Owners who see or hear somebody meddle with their property, in the running game.
#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/ai/noise_crime.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "effects/status_effects.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/tiles/tile_data.h"

namespace gorvanth {
namespace {

// The number that ties owner and property together in these tests: agents carry it as ownerID,
// goods as startingOwner, and doors get it through setOwner.
constexpr int kOwner = 7;

// Two shops take the same OwnCheck call, and only the keeper's view of the player differs. The
// first keeper ends with a strike on its relation to the player. The second ends with none there
// and a NoiseCrime on the noise instead.
TEST_F(GameTest, AnOwnerWhoSeesTheHarmStrikesAndOneWhoHearsItFilesAReport) {
    const Ref<Agent> player = startInArena("Soldier");
    struct Shop {
        Ref<Agent> owner;
        Ref<Item> goods;
    };
    const auto openShop = [&](Vec2 owner, Vec2 goods) {
        const Shop shop{spawnAgent("Shopkeeper", owner), spawnItem("Banana", goods)};
        shop.owner->ownerID = kOwner;
        shop.goods->startingOwner = kOwner;
        // Owner and goods agree in their starting chunk as well as in the owner number.
        shop.goods->setStartingChunk(shop.owner->startingChunk());
        return shop;
    };
    const Shop seen = openShop(at(2), at(1));
    seen.owner->movement->RotateToObject(Ref<PlayfieldObject>(player));
    seen.owner->startingAngle = 180;  // its post faces the player, west of it
    runFor(0.3s);
    gc->OwnCheck(player, seen.goods->node(), "Normal", 1);
    EXPECT_EQ(seen.owner->relationships->GetRelationship(player)->relStrikes, 1);

    const Shop heard = openShop(at(-2, 6), at(0, 1));
    // The owner at (-2, 6) looks further west, away from the goods at (0, 1). The wall at (-1, 3)
    // stands close to the middle of the line between them, which is (-1, 3.5).
    heard.owner->movement->RotateToPosition(Vec3(at(-6, 6), 0));
    // A wall between them: the owner hears the harm but cannot turn and see who did it.
    const auto tile = makeShared<TileData>();
    tile->wallMaterial = wallMaterialType::Normal;
    tile->wallSize = {0.64f, 0.64f};
    ASSERT_TRUE(gc->poolsScene->SpawnWall(false, wallMaterialType::Normal, Vec3{at(-1, 3), 0}, tile, -1, -1, false));
    // The noise lies where the goods lie and has to exist before OwnCheck runs, because the report
    // is looked for in this noise's own list.
    const Ref<Noise> noise = gc->spawnerMain->SpawnNoise(Vec3(at(0, 1), 0), 1, {}, "Normal");
    ASSERT_TRUE(noise);
    noise->noiseDistance = 10;
    noise->timeTotal = 0;
    gc->OwnCheck(player, heard.goods->node(), "Normal", 1);
    // This owner was spawned after the first check and has its own record about the player, so the
    // first keeper's strike cannot show here.
    EXPECT_EQ(heard.owner->relationships->GetRelationship(player)->relStrikes, 0) << "it only heard it";
    ASSERT_TRUE(noise->noiseCrimes.any([&](const Shared<NoiseCrime>& report) {
        return report->victim == heard.owner && report->criminal == player && report->strikes == 1;
    }));
}

TEST_F(GameTest, AGuardedDoorIsKeptOnlyFromThoseTheOwnersAreNotToldToSpare) {
    const Ref<Agent> player = startInArena("Soldier");
    struct Row {
        bool guarded;
        bool spared;
        float hate;
    };
    // Only the first row, guarded and not spared, expects hate. The second fails by the sparing
    // alone and the fourth by the missing guard alone, so each condition is shown to matter by
    // itself.
    for (const Row row : {Row{true, false, 5}, Row{true, true, 0}, Row{false, true, 0}, Row{false, false, 0}}) {
        const Ref<Agent> owner = spawnAgent("Hobo", at(2));
        owner->ownerID = kOwner;
        const Ref<Door> door = spawnObject("Door", at(1, 1)).as<Door>();
        door->setOwner(kOwner);
        door->setStartingChunk(owner->startingChunk());
        door->outsideDoor = false;
        door->extraVar = row.guarded ? 2 : 0;
        // The player outlives the rows, so the flag is written in every pass, false as well as
        // true.
        player->ownersNotHostile = row.spared;
        runFor(0.3s);
        owner->movement->RotateToObject(Ref<PlayfieldObject>(player));
        // Without a clear view of the player, the rows that expect 0 could pass merely because the
        // owner saw nothing.
        ASSERT_TRUE(owner->movement->HasLOSObject(Ref<PlayfieldObject>(player), "Normal"));
        gc->OwnCheck(player, door->node(), "Door", 0);
        EXPECT_FLOAT_EQ(owner->relationships->GetRelHate(player), row.hate)
            << "guarded " << row.guarded << " spared " << row.spared;
        // The next row puts an owner with the same number and a door on the same spots, so this
        // pair has to be gone first.
        owner->statusEffects->Vanish();
        door->DestroyMe(false);
        runFor(0.3s);
    }
}

// StopFollowing runs as a routine over game time. The job is looked at twice, before and after the
// release, once for each follow type; the two types share their timing and differ in the hate they
// leave.
TEST_F(GameTest, AnOwnerFollowsAnIntruderThroughItsDoorForAWhileThenLetsGo) {
    startInArena("Soldier");
    struct Row {
        const char* followType;
        float hate;
    };
    for (const Row row : {Row{"Door", 0}, Row{"DoorSetHate", 5}}) {
        // An intruder who is no player, so that the owner's hatred does not end a job done for a player.
        const Ref<Agent> intruder = spawnAgent("Thief", at(0, 2));
        const Ref<Agent> owner = spawnAgent("Hobo", at(2, 2));
        owner->movement->RotateToObject(Ref<PlayfieldObject>(intruder));
        owner->job = "Follow";
        owner->jobCode = jobType::Follow;
        owner->SetFollowing(intruder);
        Relationships& rels = *owner->relationships;
        rels.start(rels.StopFollowing(row.followType, intruder), "StopFollowing");
        runFor(3.5s);
        EXPECT_EQ(owner->following, intruder) << row.followType;
        EXPECT_TRUE(owner->doorFollow) << row.followType;
        EXPECT_FLOAT_EQ(rels.GetRelHate(intruder), row.hate) << row.followType;
        // 3.5 s and 0.7 s make 4.2 s, so the release must fall between the two looks.
        runFor(0.7s);
        EXPECT_FALSE(owner->following) << row.followType << " lets go after about four seconds";
        EXPECT_FALSE(owner->doorFollow) << row.followType;
        EXPECT_TRUE(owner->job.empty()) << row.followType;
        for (const Ref<Agent>& agent : {owner, intruder}) {
            agent->statusEffects->Vanish();
        }
        runFor(0.3s);
    }
}

}  // namespace
}  // namespace gorvanth
