/*
 * Checks what a player can do to doors, windows and safes: pick, break, arm or slip through them,
 * free the prisoners behind them, and keep or lose tools by luck. Most actions go through
 * Interact, which fills the buttons, then PressedButton, then enough running time for a bar to
 * end. The luck tests skip the bar by setting the operating agent and item and calling
 * FinishedOperating themselves. Results are read from the object, the item's count, the tile data
 * and the shared Door::freerAgent and Door::freedPrisoners.
 */
#include "world/objects/furniture/door.h"

#include <functional>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/network_identity.h"
#include "net/remote_call.h"
#include "text/name_db.h"
#include "world/objects/door_fixture.h"
#include "world/objects/furniture/door_helper.h"
#include "world/objects/furniture/window.h"
#include "world/objects/furniture/window_helper.h"
#include "world/objects/machines/safe.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class DoorTest : public DoorFixture {
protected:
    /// A door facing north, two tiles north of the middle of the arena, with the player just south of it.
    Ref<Door> doorBeforePlayer(Ref<Agent> player, int spawnCode = 0) {
        // Reach is granted last, after the player has been placed and two frames have run, so that
        // nothing in those frames can undo it. Callers can go straight to Interact as long as they
        // leave the player where he is.
        const Ref<Door> door = spawnDoor(at(0, 2), spawnCode);
        place(player, at(0, 1.3f));
        runFrames(2);
        reach(player, door);
        return door;
    }
};

TEST_F(DoorTest, ALockpickOpensALockedDoorAfterATwoSecondBar) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = doorBeforePlayer(player);
    ASSERT_TRUE(door);
    door->Lock();
    const Shared<InvItem> pick = give(player, "Lockpick", 3);
    door->Interact(player);
    ASSERT_TRUE(door->buttons.contains("UseLockpick")) << join(door->buttons, ",");
    EXPECT_FALSE(door->open());
    door->PressedButton("UseLockpick");
    // Together, 1.8 s and 0.4 s bracket the two-second bar. Until it ends the door must be both
    // locked and shut; afterwards it is unlocked and open, and one pick of the three is gone.
    runFor(1.8s);
    EXPECT_TRUE(door->locked());
    EXPECT_FALSE(door->open());
    runFor(0.4s);
    EXPECT_FALSE(door->locked());
    EXPECT_TRUE(door->open());
    EXPECT_EQ(pick->invItemCount, 2);
}

TEST_F(DoorTest, ItsShownNameIsTheTableTextOfItsNameAndOfItsState) {
    startInArena();
    const Ref<Door> door = spawnDoor(at(0, 2));
    ASSERT_TRUE(door);
    const std::string doorText = gc->nameDB->GetName("Door", "Object");
    // Builds the expected text from the same name table the door uses, so the checks do not depend
    // on the table's wording.
    const auto shown = [&](std::string_view state) { return doorText + " " + gc->nameDB->GetName(state, "Object"); };
    door->Lock();
    EXPECT_EQ(door->objectRealRealName, shown("DoorLocked"));
    EXPECT_EQ(door->objectRealRealName2, doorText + "\n" + gc->nameDB->GetName("DoorLocked", "Object"));
    door->Unlock();
    EXPECT_EQ(door->objectRealRealName, doorText);
    // The flag is set before the call. MakeDoorHard leaves the door locked as well, so the locked
    // name is expected without a call to Lock.
    door->doorMustBeHard = true;
    door->MakeDoorHard();
    EXPECT_EQ(door->objectRealRealName, shown("DoorHardLocked"));
    door->Unlock();
    EXPECT_EQ(door->objectRealRealName, shown("DoorHard"));
    // A find result of 0 means the text starts with the word, and npos that the key DoorHard is
    // nowhere in it, so a name showing that key in place of its text would fail here.
    EXPECT_EQ(door->objectRealRealName.find("Door"), 0U) << "no raw key is shown";
    EXPECT_EQ(door->objectRealRealName.find("DoorHard"), std::string::npos);
}

TEST_F(DoorTest, ANormalDoorBreaksWhenItsHitsAddUpToThirtyAndAHardOneOnlyToFifty) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = doorBeforePlayer(player);
    EXPECT_EQ(door->doorType(), "Normal");
    EXPECT_EQ(door->damageThreshold(), 30);
    // One short of the threshold of 30, so the door must still stand.
    door->DamagedObject(player, 29);
    EXPECT_FALSE(door->destroying);
    door->DamagedObject(player, 30);
    EXPECT_TRUE(door->destroying);

    const Ref<Door> hard = spawnDoor(at(4, 2));
    hard->doorMustBeHard = true;
    hard->MakeDoorHard();
    EXPECT_EQ(hard->doorType(), "Hard");
    // Hits on a hard door are not summed. The 49 below leaves nothing behind, and the 50 after it
    // has to reach the limit by itself.
    EXPECT_FALSE(hard->damageAccumulates());
    hard->DamagedObject(player, 49);
    EXPECT_FALSE(hard->destroying);
    hard->DamagedObject(player, 50);
    EXPECT_TRUE(hard->destroying);
}

TEST_F(DoorTest, APlayersDetonatorCountsDownFromTenAndBlowsTheDoor) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = doorBeforePlayer(player);
    door->Lock();
    give(player, "DoorDetonator", 2);
    // Finds the stack and reads its count instead of assuming the 2 just given, so the check also
    // holds if the Soldier already carried some.
    const Shared<InvItem> detonators = player->inventory->FindItem("DoorDetonator");
    const int carried = detonators->invItemCount;
    door->Interact(player);
    ASSERT_TRUE(door->buttons.contains("PlaceDetonator")) << join(door->buttons, ",");
    door->PressedButton("PlaceDetonator");
    runFor(2.2s);
    EXPECT_TRUE(door->hasDetonator());
    EXPECT_EQ(door->doorDetonatorAgent, player);
    EXPECT_EQ(detonators->invItemCount, carried - 1);
    // Takes the player well away from the door before it blows up.
    place(player, at(0, -8));
    // Nine seconds must find the door standing and eleven must find it gone. This brackets the
    // count of ten and leaves room for the moment already passed since the detonator was placed.
    runFor(9s);
    EXPECT_FALSE(door->destroyed() || door->destroying);
    runFor(2s);
    EXPECT_TRUE(door->destroyed() || door->destroying);
    EXPECT_FALSE(door->hasDetonator());
}

// A door armed as the floor is built is not on the clients yet: its image goes out only once the network has it.
TEST_F(DoorTest, AnOnlineHostSendsADetonatorsImageOnlyForADoorTheClientsHave) {
    startInArena("Soldier", {.hostLan = 0});
    runFrames(2);
    List<std::string> lines;
    const int listener = addLogListener([&](LogLevel, std::string_view text) { lines.add(std::string(text)); });
    // Runs one step while remote calls are recorded and returns the names of those it sent. The
    // names are copied out before the record is put back to its defaults, which would empty it.
    const auto sent = [](const std::function<void()>& step) {
        SentCalls& calls = sentCalls();
        calls = {.keep = true};
        step();
        List<std::string> names = calls.names;
        calls = {};
        return names;
    };
    const Ref<Door> building = gc->spawnerMain->spawnObjectReal(at(0, 2), {}, "Door", {.myDir = "N"}).as<Door>();
    NetworkIdentity& identity = *building->get<NetworkIdentity>();
    const std::uint32_t spawnedAs = identity.netId;
    // An id of 0 stands for a door the network does not have yet. The real id is kept and put back
    // below, so the same door is tested in both states.
    identity.netId = 0;
    EXPECT_FALSE(sent([&] { building->PlaceDetonatorInitial(); }).contains("RpcAddAttachmentImage"));
    EXPECT_FALSE(sent([&] { building->Disarm(); }).contains("RpcRemoveAttachmentImage"));
    identity.netId = spawnedAs;
    // The listener writes into a local list, so it must be removed before that list goes out of
    // scope. The log then has to be free of any line about the image: the call is skipped, not
    // tried and complained about.
    removeLogListener(listener);
    EXPECT_FALSE(lines.any([](const std::string& line) { return contains(line, "AttachmentImage"); }));
    EXPECT_TRUE(sent([&] { building->PlaceDetonatorInitial(); }).contains("RpcAddAttachmentImage"));
    EXPECT_TRUE(sent([&] { building->Disarm(); }).contains("RpcRemoveAttachmentImage"));
}

TEST_F(DoorTest, OpeningAPrisonDoorFreesItsPrisoners) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = doorBeforePlayer(player);
    // Marks the tiles at y 3 to 5, just north of the door at y 2, as its cell; the prisoner at y 4
    // stands in the middle of them. Tiles and prisoner carry the door's chunk, which links them to
    // it.
    for (int north = 3; north <= 5; ++north) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(at(0, static_cast<float>(north)));
        tile->prison = 1;
        tile->chunkID = door->startingChunk();
    }
    door->setPrisonObject(1);
    door->prisonDoor = 1;
    door->Lock();
    const Ref<Agent> prisoner = spawnAgent("Thief", at(0, 4));
    prisoner->setStartingChunk(door->startingChunk());
    prisoner->prisoner = 1;
    // The freeing happens within this call: the prisoner, the tile and the freer are checked
    // before another frame runs.
    door->OpenDoor(player);
    EXPECT_TRUE(door->open());
    EXPECT_FALSE(door->locked());
    EXPECT_EQ(prisoner->prisoner, 0);
    EXPECT_EQ(prisoner->prisonEscape, 1);
    EXPECT_TRUE(prisoner->agentActive);
    EXPECT_TRUE(gc->tileInfo->GetTileData(at(0, 4))->prisonOpened);
    EXPECT_EQ(Door::freerAgent, player);
    // The count is shared by all doors and has to be back at 0 two frames later, so that it does
    // not carry over to the next cell opened.
    runFrames(2);
    EXPECT_EQ(Door::freedPrisoners, 0);
}

// A gang member set free by one of its own follows that player, unless it is hostile to them.
TEST_F(DoorTest, AFreedGangMemberJoinsTheGangbangerWhoFreedItUnlessHostileToThem) {
    const Ref<Agent> player = startInArena("Gangbanger");
    const Ref<Door> door = doorBeforePlayer(player);
    for (const bool hostile : {false, true}) {
        const Ref<Agent> prisoner = spawnAgent("Gangbanger", at(hostile ? 2 : -2, 4));
        prisoner->relationships->SetRel(player, hostile ? "Hateful" : "Neutral");
        // FreeAgent is called directly, with no OpenDoor before it to record who did the freeing,
        // so the freer is set by hand for each pass.
        Door::freerAgent = player;
        door->FreeAgent(prisoner, false);
        EXPECT_EQ(prisoner->employer == player, !hostile) << "hostile " << hostile;
        runFrames(2);
    }
}

class WindowTest : public DoorTest {};

TEST_F(WindowTest, AHitOfTwentyNineBreaksThePaneAndOneOfThirtyDestroysTheWindow) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Window> pane = spawnWindow(at(0, 3));
    pane->DamagedObject(player, 29);
    EXPECT_TRUE(pane->broken());
    EXPECT_TRUE(pane->hitWindowOnce());
    EXPECT_TRUE(pane->meleeCanPass);
    EXPECT_FALSE(pane->reallyDestroyedWindow);
    runFrames(2);
    EXPECT_EQ(pane->noiseHitVol, 1);
    // Two hits of 29 make 58, yet the window stays: its hits are not summed, and a single one has
    // to reach 30.
    pane->DamagedObject(player, 29);
    EXPECT_FALSE(pane->reallyDestroyedWindow);

    const Ref<Window> window = spawnWindow(at(4, 3));
    window->DamagedObject(player, 30);
    EXPECT_TRUE(window->reallyDestroyedWindow);
    EXPECT_TRUE(window->destroyed() || window->destroying);
    // Once destroyed, the window must no longer count as a wall on its tile.
    EXPECT_EQ(gc->tileInfo->GetTileData(at(4, 3))->wallSide, wallSideType::None);
}

TEST_F(WindowTest, APaneThatBrokeThisFrameStillFallsToAHeavyHit) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Window> window = spawnWindow(at(0, 3));
    // No frame runs between the two hits. The first only breaks the pane, and the second must
    // still count in full instead of being lost because the pane has just broken.
    window->DamagedObject(player, 10);
    window->DamagedObject(player, 40);
    runFrames(3);
    EXPECT_TRUE(window->destroyed());
    // The helper has to leave the object list along with its window, or the list would keep an
    // entry for a window that is gone.
    EXPECT_FALSE(gc->objectRealList.contains(window->windowHelper));
}

TEST_F(WindowTest, SlippingThroughABrokenPaneCostsFifteenHealthButNeverTheLast) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Window> window = spawnWindow(at(0, 3));
    // A light hit that only breaks the pane, since the way through is open only then.
    window->DamagedObject(player, 5);
    const struct {
        // 40 less 15 gives 25. 10 less 15 would give -5, so the cost stops at 1 and the player
        // lives.
        float before;
        float after;
    } cases[] = {{40, 25}, {10, 1}};
    for (const auto& [before, after] : cases) {
        // Puts the player back on the south side for each case, because slipping through leaves
        // him north of the window.
        place(player, at(0, 2));
        player->health = before;
        window->Interact(player);
        EXPECT_TRUE(window->buttons.contains("SlipThroughWindow"));
        window->PressedButton("SlipThroughWindow");
        EXPECT_GT(player->node()->position().y, window->node()->position().y) << before;
        EXPECT_EQ(player->health, after) << before;
        EXPECT_EQ(player->deathMethod, "BrokenGlass");
        runFrames(2);
    }
}

// How often a tool is used in one measurement, and also how many spots nextSpot puts in a row, so
// changing it moves the layout too.
constexpr int kTries = 10;
/// Ten minutes of good or bad luck take every chance below to certain or to none.
constexpr int kTenMinutes = 600;

// Whoever works a door, a window or a safe brings their own luck to it: the object itself has none, so asking it
// would leave the odds where they started however lucky the player feels.
class OperatorLuckTest : public DoorTest {
protected:
    /// Works `object` to the end of its bar with one of `tools`, as the player who ran the bar.
    static void finishWith(const Ref<ObjectReal>& object, const Ref<Agent>& player, const Shared<InvItem>& tools) {
        // With the bar skipped, these two fields are set by hand: they tell FinishedOperating
        // whose luck counts and which tool may be used up.
        object->operatingAgent = player;
        object->operatingItem = tools;
        object->FinishedOperating();
    }

    /// Each door or safe stands on its own spot south of the player, each window on its own spot north of it.
    Vec2 nextSpot(int& taken, float north) {
        // Advances the caller's counter, so no spot is given out twice. Spot 0 lies at x -14 and
        // spot 9 at x 13; spot 10 starts again at x -14, three further north.
        const int spot = taken++;
        return at(static_cast<float>(spot % kTries * 3 - 14), north + static_cast<float>(spot / kTries * 3));
    }

    /// Out of a hundred, how often the thief's tool survives a use: ten uses, each on a locked door, a fresh pane or
    /// a locked safe.
    int toolsSpared(const Ref<Agent>& player, const std::string& tool) {
        const Shared<InvItem> tools = give(player, tool, kTries);
        const Ref<Door> door = tool == "Lockpick" ? spawnDoor(nextSpot(lockSpots, -6)) : Ref<Door>();
        const Ref<ObjectReal> safe =
            tool == "SafeBuster" ? spawnObject("Safe", nextSpot(lockSpots, -6)) : Ref<ObjectReal>();
        for (int use = 0; use < kTries; ++use) {
            if (door) {
                // Finishing with a lockpick unlocks the door, so it is locked anew before each
                // use. A window cannot be used again, so each use gets a fresh one.
                door->Lock();
                finishWith(door, player, tools);
            } else if (safe) {
                finishWith(safe, player, tools);
            } else {
                finishWith(spawnWindow(nextSpot(paneSpots, 3)), player, tools);
            }
        }
        // Ten tools left of ten give 100 and none left gives 0. What remains is then destroyed, so
        // that it cannot add to the next measurement's ten.
        const int left = tools->invItemCount;
        if (left > 0) {
            player->inventory->DestroyItem(tools);
        }
        return left * 100 / kTries;
    }

    /// The chance of disarming a door's detonator, as the player about to try it sees it.
    int disarmChance(const Ref<Agent>& player) {
        const Ref<Door> door = spawnDoor(nextSpot(lockSpots, -6));
        door->PlaceDetonatorInitial();
        // The chance depends on who is at the door, so the player has to be set before it is asked
        // for.
        door->interactingAgent = player;
        return door->FindDisarmPercentage(true);
    }

    // Across the luck test, four doors for the lockpick, four safes and two armed doors fill
    // exactly one row of ten, while the windows take forty spots in four rows from y 3 to y 12.
    int lockSpots = 0;
    int paneSpots = 0;
};

TEST_F(OperatorLuckTest, ThiefToolsAndDetonatorsFollowTheLuckOfWhoeverWorksThem) {
    const Ref<Agent> player = startInArena("Soldier");
    const struct {
        const char* tool;
        const char* trait;
    } rows[] = {
        {"Lockpick", "ThiefToolsMayNotSubtract2"},
        {"Lockpick", "ThiefToolsMayNotSubtract"},
        {"WindowCutter", "ThiefToolsMayNotSubtract2"},
        {"WindowCutter", "ThiefToolsMayNotSubtract"},
        {"SafeBuster", "ThiefToolsMayNotSubtract2"},
        {"SafeBuster", "ThiefToolsMayNotSubtract"},
        {"DoorDetonator", ""},
    };
    const struct {
        const char* effect;
        int inFavour;
    } moods[] = {{"FeelingUnlucky", 0}, {"FeelingLucky", 100}};
    for (const auto& [tool, trait] : rows) {
        for (const auto& [effect, inFavour] : moods) {
            feelOnly(player, effect, kTenMinutes);
            // Both traits are removed before the row's own is added, so a trait from an earlier
            // row cannot help this one.
            player->statusEffects->RemoveTrait("ThiefToolsMayNotSubtract");
            player->statusEffects->RemoveTrait("ThiefToolsMayNotSubtract2");
            if (*trait != '\0') {
                player->statusEffects->AddTrait(trait);
            }
            const int got =
                std::string_view(tool) == "DoorDetonator" ? disarmChance(player) : toolsSpared(player, tool);
            // Bad luck must spare no tool and give no chance of disarming, good luck must give 100
            // for both. Odds that ignored the player's mood would come out the same in the two
            // passes and fail one of them.
            EXPECT_EQ(got, inFavour) << tool << " " << trait << " " << effect;
        }
    }
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
