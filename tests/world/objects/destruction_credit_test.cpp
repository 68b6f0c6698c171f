// Who the floor's tally credits when a thing breaks: its last hitter if that is a player, else a player who set it
// alight, each through the weapon, throw, blast or fire that really did it.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "progression/stats.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/weapons_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"

namespace gorvanth {
namespace {

class DestructionCreditTest : public WeaponsTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        WeaponsTest::SetUp();
        player = facingArena();
        // The mouse aims swings and throws.
        gc->sessionDataBig->trackpadMode = false;
        waitForFadeIn();
    }

    /// A window with its helper on the south side.
    Ref<Window> window(Vec2 position) {
        const Ref<Window> made = gc->spawnerMain->spawnObjectReal(position, {}, "Window", {.myDir = "S"}).as<Window>();
        made->SpawnActions({position - Vec2(0, kTileSize), 0}, {}, 0, made->startingChunk(), "S", 0, {}, {});
        runFrames(3);
        return made;
    }

    /// A window that a blow of its own strength breaks through, not only shatters.
    Ref<Window> weakWindow(Vec2 position) {
        const Ref<Window> made = window(position);
        made->setDamageThreshold(1);
        return made;
    }

    /// A window shattered by the player's shot from `from`.
    Ref<Window> shotWindow(Vec2 from, Vec2 position) {
        const Ref<Window> pane = window(position);
        shoot(from, position);
        EXPECT_TRUE(pane->broken());
        return pane;
    }

    /// A door of a building that is not the player's, as the doors of a floor are.
    Ref<Door> door(Vec2 position) {
        const Ref<Door> made = gc->spawnerMain->spawnObjectReal(position, {}, "Door", {.myDir = "N"}).as<Door>();
        made->SpawnActions({}, {}, 0, made->startingChunk(), "N", 0, {}, {});
        made->setOwner(3);
        runFrames(3);
        return made;
    }

    void shoot(Vec2 from, Vec2 at) {
        place(player, from);
        arm(player, "Pistol", 30);
        keepPointingAt(at, 10);
        player->accuracyStatMod = 4;
        player->weaponCooldown = 0;
        player->gun->Shoot(false, false, false);
        runFor(0.5s);
    }

    void swing(Ref<Agent> swinger, Vec2 at) {
        arm(swinger, "Sledgehammer", 100);
        swinger->tr->setRotation(90);
        if (swinger == player) {
            keepPointingAt(at, 10);
        }
        swinger->weaponCooldown = 0;
        swinger->melee->CheckAttack(false);
        runFor(0.8s);
    }

    /// Throws one of the item at the spot and returns it in flight.
    Ref<Item> toss(std::string name, Vec2 at) {
        give(player, name, 3);
        keepPointingAt(at, 10);
        player->inventory->ThrowItem(player->inventory->FindItem(name), true);
        return gc->itemList.last();
    }
};

TEST_F(DestructionCreditTest, AThingBrokenByAPlayersShotBlowThrowBlastOrFireCountsOnceForThatPlayer) {
    const Ref<Agent> follower = spawnAgent("Thief", at(10, 10));
    follower->employer = player;
    follower->relationships->SetRel(player, "Aligned");
    follower->SetBrainActive(false);
    leaveAITick(follower);
    const struct Row {
        const char* what;
        std::function<Ref<ObjectReal>()> breakIt;
        bool destroyed;
        int credit;
    } rows[] = {
        // A pane that only shatters is no thing destroyed: the frame stands and blocks the way.
        {"a pistol's shot at a window", [&] { return shotWindow(at(0, 0), at(0, 3)); }, false, 0},
        {"a sledgehammer's blow at a window",
         [&] {
             place(player, at(-6, 0));
             const Ref<Window> pane = window(at(-6, 1));
             swing(player, at(-6, 1));
             EXPECT_TRUE(pane->broken());
             return pane;
         },
         false, 0},
        // A pane that a blow of its own strength breaks through.
        {"a rock thrown through a window",
         [&] {
             place(player, at(6, 0));
             const Ref<Window> pane = weakWindow(at(6, 2));
             toss("Rock", at(6, 2));
             runFor(1s);
             return pane;
         },
         true, 1},
        {"the player's blast at a door",
         [&] {
             place(player, at(0, -8));
             const Ref<Door> blown = door(at(6, -8));
             gc->spawnerMain->SpawnExplosion(player, {at(6, -9), 0}, "Normal");
             runFor(1s);
             return blown;
         },
         true, 1},
        // Opening someone else's trapped door sets its charge off, blamed on whoever opened it.
        {"a trapped door opened by the player",
         [&] {
             place(player, at(-8, -8));
             const Ref<Door> trapped = door(at(-8, -6));
             trapped->PlaceDetonatorInitial();
             runFrames(2);
             trapped->OpenDoor(player);
             runFor(1.5s);
             return trapped;
         },
         true, 1},
        {"the player's grenade beside a door",
         [&] {
             place(player, at(0, 8));
             const Ref<Item> grenade = toss("Grenade", at(0, 11));
             runFor(0.6s);
             const Ref<Door> blown = door(grenade->tr->position().xy() + Vec2(0, kTileSize));
             runFor(4s);
             return blown;
         },
         true, 1},
        {"a table the player set alight",
         [&] {
             const Ref<ObjectReal> table = spawnObject("Table", at(-10, 8));
             gc->spawnerMain->SpawnFire(player, table->node());
             runFor(13s);
             return table;
         },
         true, 1},
        {"a table under the player's firebomb",
         [&] {
             place(player, at(-10, 0));
             const Ref<ObjectReal> table = spawnObject("Table", at(-10, 3));
             toss("MolotovCocktail", at(-10, 3));
             runFor(15s);
             return table;
         },
         true, 1},
        // A blast that nobody set off takes the blame off the player who shattered the pane before.
        {"a shattered pane blown by nobody's blast",
         [&] {
             const Ref<Window> pane = shotWindow(at(4, -6), at(4, -3));
             gc->spawnerMain->SpawnExplosion({}, {at(4, -2), 0}, "Normal");
             runFor(1s);
             return pane;
         },
         true, 0},
        {"a window the player's follower breaks",
         [&] {
             place(player, at(10, 8));
             const Ref<Window> pane = weakWindow(at(10, 11));
             swing(follower, at(10, 11));
             return pane;
         },
         true, 0},
    };
    gc->stats->RealStart();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int before = gc->stats->destruction[1];
        const Ref<ObjectReal> broken = row.breakIt();
        EXPECT_EQ(broken->destroyed(), row.destroyed);
        EXPECT_EQ(gc->stats->destruction[1] - before, row.credit);
    }
}

}  // namespace
}  // namespace gorvanth
