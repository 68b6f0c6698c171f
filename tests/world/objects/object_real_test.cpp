// The base of the world objects in the running game: numbering and reuse, what touches them, the traps a trigger
// fires, the rules that take surplus objects away at the start of a level, the services they give agents and missions,
// and what a streamed chunk remembers of them.
#include "world/objects/object_real.h"

#include "agents/agent.h"
#include "agents/ai/interest.h"
#include "agents/ai/pathfinding_ai.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "quests/quest.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "world/objects/furniture/trap_door.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Real objects are spawned into a running arena, and the tests watch what the shared base class
// does with them frame by frame. Much of that happens not at creation but in the first frames, so
// tiles, neighbours, quests and the load flag are set up before the frames that read them.
// Ordinary kinds such as plants stand in for doors, machines and triggers where the method under
// test belongs to the base. The tests share the level's global lists and tiles, through which most
// results are checked.
class ObjectRealTest : public GameTest {
protected:
    // Returns a reference, so that writing to it changes the level's own tile and not a copy.
    static TileData& tileAt(Vec2 position) { return *gc->tileInfo->GetTileData(position); }

    // An object taken away may be switched off or dropped from the list; it stands only if neither
    // has happened.
    static bool standing(Ref<ObjectReal> object) {
        return object->node()->activeSelf() && gc->objectRealList.contains(object);
    }

    /// What the world-object pool does with an object that it takes back and later hands out again.
    void reuse(Ref<ObjectReal> object) {
        object->node()->setActive(false);
        object->RevertAllVars();
        object->node()->setActive(true);
        object->RecycleAwake();
        object->RecycleStart();
    }
};

TEST_F(ObjectRealTest, ObjectsNumberThemselvesInTurnAndAReusedChestStartsAfreshUnderNewNumbers) {
    startInArena();
    const Ref<ObjectReal> first = spawnObject("ChestBasic", at(3, 3));
    const Ref<ObjectReal> second = spawnObject("ChestBasic", at(-3, 3));
    ASSERT_TRUE(first->objectInvDatabase);
    EXPECT_EQ(second->objectRealID, first->objectRealID + 1);
    EXPECT_EQ(second->chestID, first->chestID + 1);
    EXPECT_EQ(gc->chestDic[first->chestID], first);
    // By the time spawnObject returns, the first-frame set-up is done, which is why many tests
    // below run no frames after it.
    EXPECT_TRUE(first->didStart);

    // Every field is moved off its default first, since a field that the revert forgets would
    // otherwise pass unnoticed.
    first->OnFloor = first->hasUpdate = first->cantBeDestroyed = true;
    first->canSpill = false;
    first->shiftAmountN = 0.5f;
    first->maxCount = 3;
    first->noiseHitVol = 4;
    first->chestType = "Treasure";
    first->setDamageAccumulates(false);
    first->setOwner(4);
    first->setDirection("SW");
    // The object is switched off before its fields are reverted and on again before it is
    // recycled, so it is never active in a half-reset state.
    first->node()->setActive(false);
    first->RevertAllVars();
    EXPECT_EQ(first->objectRealID, 0);
    EXPECT_EQ(first->chestID, 0);
    EXPECT_FALSE(first->didStart || first->OnFloor || first->hasUpdate || first->cantBeDestroyed);
    EXPECT_TRUE(first->canSpill);
    EXPECT_TRUE(first->damageAccumulates());
    EXPECT_EQ(first->shiftAmountN, ObjectReal::kShiftNotSet);
    EXPECT_EQ(first->maxCount, ObjectReal::kNoMaxCount);
    EXPECT_EQ(first->noiseHitVol, 1);
    EXPECT_EQ(first->chestType, "");
    EXPECT_EQ(first->owner(), 0);
    EXPECT_EQ(first->direction(), "");
    // The kind survives the revert; it is what the object is, not something that happened to it.
    EXPECT_EQ(first->prefabName, "ChestBasic");

    first->node()->setActive(true);
    first->RecycleAwake();
    first->RecycleStart();
    // The object number is given on recycling, whereas the chest number is checked only after the
    // first-frame set-up. Both must lie beyond the second chest's, so an old number is not handed
    // out twice.
    EXPECT_GT(first->objectRealID, second->objectRealID);
    EXPECT_FALSE(first->didStart) << "the first-frame set-up waits a frame";
    runFrames(2);
    EXPECT_TRUE(first->didStart);
    EXPECT_GT(first->chestID, second->chestID);
    EXPECT_EQ(gc->chestDic[first->chestID], first);
    expectGuards(0);
}

TEST_F(ObjectRealTest, AFloorObjectOnWaterGoesInItsFirstFrameAndOneThatStandsUpStays) {
    startInArena();
    const Vec2 wet = at(4, -4);
    const Vec2 alsoWet = at(-4, -4);
    // The water has to be there before the objects are, because the rule is applied in their first
    // frame.
    tileAt(wet).water = tileAt(alsoWet).water = true;
    const Ref<ObjectReal> mine = spawnObject("Mine", wet);
    const Ref<ObjectReal> plant = spawnObject("Plant", alsoWet);
    ASSERT_TRUE(mine->OnFloor);
    EXPECT_FALSE(standing(mine));
    EXPECT_TRUE(standing(plant));
    // The plant not only stays but also claims its tile as solid.
    EXPECT_TRUE(tileAt(alsoWet).solidObject);
}

TEST_F(ObjectRealTest, AToucherCountsOnceForATwentiethOfASecondAndAJumperDoesNotTouchAFloorObject) {
    const Ref<Agent> player = startInArena();
    const Ref<Collider> body = player->agentCollider;
    ASSERT_EQ(body->node()->tag, "Agent");
    const Ref<ObjectReal> plant = spawnObject("Plant", at(5, 5));
    const Ref<ObjectReal> mine = spawnObject("Mine", at(-5, 5));

    plant->CollisionEnter(body, false);
    // The second touch falls inside the twentieth of a second and is ignored; after 0.1 seconds
    // the toucher has been forgotten and may count again.
    plant->CollisionEnter(body, false);
    EXPECT_EQ(plant->AgentCollisions.size(), 1);
    runFor(0.1s);
    EXPECT_TRUE(plant->AgentCollisions.empty());

    // The jump matters only to the mine, which lies on the floor; the plant stands up and is
    // touched all the same.
    player->jumped = true;
    mine->CollisionEnter(body, true);
    plant->CollisionEnter(body, false);
    EXPECT_TRUE(mine->AgentCollisions.empty());
    EXPECT_EQ(plant->AgentCollisions.size(), 1);
    player->jumped = false;

    // A touch that comes while the object is switched off is never timed out.
    runFor(0.1s);
    plant->node()->setActive(false);
    plant->CollisionEnter(body, false);
    plant->node()->setActive(true);
    // Twice the usual time passes and the entry is still there, although the plant has been
    // switched on again.
    runFor(0.1s);
    EXPECT_EQ(plant->AgentCollisions.size(), 1);
}

TEST_F(ObjectRealTest, ATriggerFiresOneKindOfTheTrapsItFoundChosenByHowManyThereAre) {
    const Ref<Agent> player = startInArena();
    List<Ref<ObjectReal>> darts;
    for (int n = 0; n < 4; n++) {
        darts.add(spawnObject("DartTrap", at(-8 + 2 * n, -8), "N"));
    }
    darts[3]->extraVar = 1;  // wired to another trigger
    const Ref<TrapDoor> hatch = spawnObject("TrapDoor", at(8, -8)).as<TrapDoor>();
    // A floor switch lays a trap of its own, so a plain object does the collecting here.
    const Ref<ObjectReal> trigger = spawnObject("Plant", at(8, 8));
    // The search is started as a routine that needs frames to finish, so its lists are read only
    // after two of them.
    trigger->start(trigger->FindTraps());
    runFrames(2);
    EXPECT_EQ(trigger->potentialTraps.size(), 4);
    // Three darts and the trap door make up the four entries found; the dart wired elsewhere is
    // left out.
    EXPECT_EQ(trigger->potentialTrapTypes.count([](const std::string& kind) { return kind == "DartTrap"; }), 3);
    // Marked after the collecting, so the dart is still among the entries and has to be passed
    // over at the moment of firing. That leaves two that shoot.
    darts[2]->destroying = true;

    constexpr int kTrips = 80;
    int dartRounds = 0;
    for (int trip = 0; trip < kTrips; trip++) {
        // Closed again before each trip, so that an open hatch always means this trip opened it.
        hatch->opened = false;
        const int before = gc->bulletList.size();
        trigger->TrapOperate(player);
        const int fired = gc->bulletList.size() - before;
        EXPECT_EQ(fired == 0, hatch->opened) << "one kind at a time";
        if (fired > 0) {
            EXPECT_EQ(fired, 2) << "all the live darts of the trigger's own wiring";
            dartRounds++;
        }
        runFrames(1);
    }
    // Three of the four entries are darts, so a draw among the entries picks them in about 60 of
    // 80 trips. The bounds of 48 and 72 leave room for chance, yet shut out an even choice between
    // the two kinds, which would give about 40.
    EXPECT_GT(dartRounds, kTrips * 6 / 10);
    EXPECT_LT(dartRounds, kTrips * 9 / 10);
}

TEST_F(ObjectRealTest, AWallMachineWithSomethingBesideItOutdoorsIsTakenAway) {
    startInArena();
    const struct {
        const char* name;
        Vec2 neighbour;  // from the machine
        Vec2 ground;     // the point whose floor says whether that side is indoors
        bool indoors;
        bool removed;
    } cases[] = {
        {"east, outdoors", {0.88f, 0.32f}, {0.64f, 0}, false, true},
        {"east, indoors", {0.88f, 0}, {0.64f, 0}, true, false},
        {"south, outdoors", {-0.32f, -0.64f}, {0, -0.88f}, false, true},
        {"nothing beside it", {}, {0.64f, 0}, false, false},
    };
    float east = -9;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const Vec2 spot = at(east, -6);
        east += 6;
        // The ground point differs from the neighbour's place: in the first row the plant stands
        // 0.88 east and 0.32 up, while the floor is judged 0.64 straight east of the machine.
        TileData& ground = tileAt(spot + row.ground);
        ground.floorMaterial = floorMaterialType::DirtFloor;
        // The third floor layer alone tells indoors from outdoors here; the first is dirt in every
        // row.
        ground.floorMaterial3 = row.indoors ? floorMaterialType::Normal : floorMaterialType::None;
        if (row.neighbour != Vec2()) {
            // Placed before the bin, which looks around itself during its first frames.
            spawnObject("Plant", spot + row.neighbour);
        }
        const Ref<ObjectReal> bin = spawnObject("TrashCan", spot);
        runFrames(3);
        EXPECT_EQ(standing(bin), !row.removed);
    }
}

TEST_F(ObjectRealTest, ACrateOrSwitchThatNoMissionUsesIsTakenAwayOnceTheLevelHasLoaded) {
    startInArena();
    const Ref<ObjectReal> unused = spawnObject("Crate", at(4, 4));
    // The level counts as loaded already, so the crate is gone as soon as spawnObject returns.
    EXPECT_FALSE(standing(unused));

    gc->loadComplete = false;
    const Ref<ObjectReal> wanted = spawnObject("Crate", at(-4, 4));
    EXPECT_TRUE(standing(wanted)) << "it waits for the level";
    // The quest is attached while the rule is still waiting; once the load flag is set, a crate
    // without one would be taken.
    wanted->useForQuest = makeShared<Quest>();
    gc->loadComplete = true;
    runFrames(3);
    EXPECT_TRUE(standing(wanted));
}

TEST_F(ObjectRealTest, ADoorsHelperStandsInFrontOfItAndAMachineAsksAnAgentToStopOnTheSideItHeadsFor) {
    startInArena();
    const Ref<ObjectReal> door = spawnObject("Plant", at(2, 2));
    const Vec3 middle = door->tr->position();
    // The offset runs against the facing: a door facing north has its helper 0.16 below its
    // middle, one facing south 0.4 above. With no direction the helper stands in the middle
    // itself.
    for (const auto& [facing, offset] :
         {std::pair{"N", Vec2(0, -0.16f)}, {"S", {0, 0.4f}}, {"E", {-0.24f, 0}}, {"W", {0.24f, 0}}, {"", {}}}) {
        door->setDirection(facing);
        const Vec3 helper = door->FindDoorObjectAgentPos();
        EXPECT_NEAR((helper.xy() - middle.xy() - offset).length(), 0, 1e-5f) << facing;
        EXPECT_EQ(helper.z, middle.z);
    }

    const Ref<Agent> walker = spawnAgent("Slum", at(-4, -4));
    walker->pathfindingAI->path = nullptr;
    const Vec2 from = walker->tr->position().xy();
    // The stop lies 3 units from the walker, across the machine's direction: to the left or right
    // for "N" and "S", up or down for "E" and "W". The walker's rotation picks the side, so beside
    // an "N" machine 180 gives (-3, 0) and 90 gives (3, 0).
    const struct {
        const char* machine;
        float facing;
        Vec2 stop;
    } rows[] = {{"N", 180, {-3, 0}}, {"S", 0, {3, 0}},    {"N", 90, {3, 0}},
                {"E", 90, {0, 3}},   {"W", 270, {0, -3}}, {"E", 0, {0, -3}}};
    for (const auto& row : rows) {
        walker->tr->setRotation(row.facing);
        door->SetMustStopAgentHelperPos(walker, row.machine);
        const Vec3 stop = walker->agentHelperTr->position();
        EXPECT_NEAR((stop.xy() - from - row.stop).length(), 0, 1e-4f) << row.machine << " " << row.facing;
        EXPECT_EQ(stop.z, 0);
    }
}

TEST_F(ObjectRealTest, ATurretGetsItsHelperAgentAFrameAfterItStartsAndLosesItWhenItGoes) {
    startInArena();
    // The spawner is called directly because spawnObject returns only after the start, and the
    // frames in between are what is measured here.
    const Ref<ObjectReal> turret = gc->spawnerMain->spawnObjectReal(at(4, 4), {}, "Turret", {});
    runFrames(1);
    ASSERT_TRUE(turret->didStart);
    EXPECT_FALSE(turret->objectAgent) << "as with the other rules, a frame passes before the level is asked";
    runFrames(1);
    // A reference of its own is needed, since the turret's field is emptied by RemoveObjectAgent
    // while the agent is looked up in the list afterwards.
    const Ref<Agent> helper = turret->objectAgent;
    ASSERT_TRUE(helper);
    EXPECT_TRUE(turret->hasObjectAgent);
    EXPECT_EQ(helper->agentName(), "ObjectAgent");
    EXPECT_EQ(helper->assignedObjectReal, turret);
    turret->RemoveObjectAgent();
    EXPECT_FALSE(turret->objectAgent || turret->hasObjectAgent);
    runFrames(1);
    EXPECT_FALSE(gc->agentList.contains(helper));
}

TEST_F(ObjectRealTest, OnlyAnActiveRealObjectWithinThirteenByEightUnitsOfTheCameraIsOnCamera) {
    const Ref<Agent> player = startInArena();
    const Ref<ObjectReal> plant = spawnObject("Plant", at(1, 1));
    const Vec2 centre = player->agentCamera->curPosition;
    // Both limits are exclusive: 12.9 by 7.9 is seen, while exactly 13 across or 8 down is not.
    // The last row lies within range and fails only for being inactive.
    const struct {
        Vec2 offset;
        bool active;
        bool seen;
    } rows[] = {
        {{12.9f, 7.9f}, true, true}, {{13, 0}, true, false}, {{0, -8}, true, false}, {{-12.9f, 0}, false, false}};
    for (const auto& row : rows) {
        plant->activeObject = row.active;
        // Only the stored position is moved; the plant's node stays where it was spawned.
        plant->curPosition = centre + row.offset;
        EXPECT_EQ(plant->ObjectRealOnCamera(), row.seen) << row.offset.x << "," << row.offset.y;
        EXPECT_EQ(plant->onCamera, row.seen);
    }
    // Rules the plant out even when it is active and at the very centre of the view.
    plant->notRealObject = true;
    plant->activeObject = true;
    plant->curPosition = centre;
    EXPECT_FALSE(plant->ObjectRealOnCamera());
}

TEST_F(ObjectRealTest, AMissionUseCountsOnlyForAPlayerAndAnAgentForgetsOnlyItsFirstInterest) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> stranger = spawnAgent("Slum", at(-3, 0));
    const Ref<ObjectReal> plant = spawnObject("Plant", at(3, 0));
    plant->useForQuest = makeShared<Quest>();
    EXPECT_TRUE(plant->QuestInvolvementFull());

    plant->UseObjectForQuest(stranger);
    EXPECT_TRUE(plant->usedObject());
    EXPECT_EQ(plant->usedQuestObject, stranger);
    // The stranger's use is recorded on the object, but the quest's tally does not move.
    EXPECT_EQ(plant->useForQuest->playerTally[0], 0);
    plant->UseObjectForQuest(player);
    // The tally is indexed from 0 while players are numbered from 1, so player 1 counts in slot 0.
    // A stranger has no such slot.
    EXPECT_EQ(plant->useForQuest->playerTally[player->isPlayer - 1], 1);

    // Both interests point at the same plant and differ only in value, 0 and 1, so the value left
    // over tells which one was removed.
    for (int n = 0; n < 2; n++) {
        const Shared<Interest> interest = makeShared<Interest>();
        interest->playfieldObject = plant;
        interest->interestValue = static_cast<float>(n);
        stranger->interests.add(interest);
    }
    plant->RemoveAgentInterests();
    ASSERT_EQ(stranger->interests.size(), 1);
    EXPECT_EQ(stranger->interests.first()->interestValue, 1);
}

TEST_F(ObjectRealTest, AStreamedChestComesBackAsItWasLeftAndAnEmptyOneStaysShut) {
    startInArena();
    const Ref<ObjectReal> left = spawnObject("ChestBasic", at(3, -3));
    InvDatabase& contents = *left->objectInvDatabase;
    contents.ClearInventory(true);
    contents.AddItem("Banana", 2);
    contents.AddItem("Beer", 3);
    // Leaves an unnamed slot in front of the beer, so saving has to cope with a gap at the start
    // of the list.
    contents.DestroyItem(0);
    ASSERT_TRUE(contents.InvItemList[0]->invItemName.empty());
    ASSERT_EQ(contents.InvItemList[1]->invItemName, "Beer");
    // The total is stored as a whole number with the fraction cut off, so 12.9 comes back as 12.
    left->setDamageTotal(12.9f);
    left->destroying = true;
    left->notInOriginalLocation = true;

    const Shared<WorldDataObject> data = makeShared<WorldDataObject>();
    // Adds one default entry to a list. Saving writes to index 0, which has to exist in each list
    // beforehand.
    const auto grow = [](auto& list) { list.add({}); };
    grow(data->objectNameList);
    grow(data->destroyedList);
    grow(data->disappearedList);
    grow(data->functionalList);
    grow(data->playerAddedList);
    grow(data->damageTotalList);
    for (int slot = 0; slot < 3; slot++) {
        grow(data->invItemList[slot]);
        grow(data->invItemCountList[slot]);
    }
    left->SaveWorldData(data, 0);
    EXPECT_EQ(data->objectNameList[0], "ChestBasic");
    EXPECT_TRUE(data->destroyedList[0]);
    EXPECT_EQ(data->damageTotalList[0], 12);

    const Ref<ObjectReal> back = spawnObject("ChestBasic", at(-3, -3));
    // Loaded before any further frames run, so the saved state is in place when the later set-up
    // steps look at the chest.
    back->LoadWorldData(data, 0);
    runFrames(2);
    EXPECT_TRUE(back->streamingModified);
    EXPECT_TRUE(back->destroyed());
    EXPECT_TRUE(back->destroying);
    EXPECT_TRUE(back->notInOriginalLocation);
    EXPECT_EQ(back->damageTotal(), 12);
    const List<Shared<InvItem>>& items = back->objectInvDatabase->InvItemList;
    // Unnamed slots are not items, so they are left out of the count; what remains must be the
    // beer alone.
    const int held = items.count([](const Shared<InvItem>& item) { return !item->invItemName.empty(); });
    EXPECT_EQ(held, 1);
    const Shared<InvItem> beer = back->objectInvDatabase->FindItem("Beer");
    ASSERT_TRUE(beer);
    EXPECT_EQ(beer->invItemCount, 3);
    EXPECT_TRUE(back->objectInvDatabase->filledChestStreaming);

    const Ref<ObjectReal> bare = spawnObject("ChestBasic", at(0, -6));
    bare->objectInvDatabase->ClearInventory(true);
    // Overwrites the same entry, so the beer saved from the first chest must be cleared from it
    // and not turn up in the next one.
    bare->SaveWorldData(data, 0);
    const Ref<ObjectReal> shut = spawnObject("ChestBasic", at(6, -6));
    // Establishes that the chest starts out lit, so the change seen three frames later comes from
    // the loaded data.
    EXPECT_FALSE(shut->noLight());
    shut->LoadWorldData(data, 0);
    runFrames(3);
    EXPECT_FALSE(shut->objectInvDatabase->FindItem("Beer"));
    EXPECT_TRUE(shut->noLight()) << "an emptied chest is shut once its light is there";
}

}  // namespace
}  // namespace gorvanth
