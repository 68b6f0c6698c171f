// What a client does with the server's word on run-objective targets and the markers that every peer keeps for
// itself, on a host in this process that stops counting as the server.
#include <gtest/gtest.h>

#include "hud/quests/quest_marker.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "net/flow/host_floor_fixture.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Each test clears gc->serverPlayer and then calls the hub's handlers directly, so one process
// plays both the sender and the client that obeys. The results are read off the marked objects and
// the lists in gc, which outlive a single call, so a test that makes several calls on one object
// has to reset what the last one left.
class RunObjectiveMarksTest : public HostFloorTest {
protected:
    static bool listed(const Ref<PlayfieldObject>& object) { return gc->quests->bigQuestObjectList.contains(object); }
};

TEST_F(RunObjectiveMarksTest, EachKindMarksItsTargetOnlyForAPlayerWithThatObjective) {
    const Ref<Agent> target = spawnAgent("Hobo", at(4));
    const Ref<ObjectReal> machine = spawnObject("ATMMachine", at(-4));
    runFrames(2);
    gc->serverPlayer = false;
    struct Row {
        std::string kind;
        bool atMachine;
        bool listedAfter;
        bool mustBeDiscovered;
    };
    // The courier kind comes twice because its target may be a person or a machine. MechPilot is
    // the odd row: its target is marked but stays off the list, and its marker must first be
    // discovered.
    for (const Row& row : {Row{"Assassin", false, true, false}, Row{"MechPilot", false, false, true},
                           Row{"Courier", false, true, false}, Row{"Courier", true, true, false}}) {
        SCOPED_TRACE(row.kind + (row.atMachine ? " at the machine" : ""));
        const Ref<PlayfieldObject> marked =
            row.atMachine ? Ref<PlayfieldObject>(machine) : Ref<PlayfieldObject>(target);
        // Three rows share the same person, so the marks of the row before must go first. Without
        // this, the Assassin row would leave the person listed and marked, and the MechPilot row
        // would fail both its first check and its check that the target is not listed.
        gc->quests->bigQuestObjectList.clear();
        marked->isBigQuestObject = false;
        marked->bigQuestMarkerMustBeDiscovered = false;
        target->bigQuestObjectCountTotalTemp = 0;
        const std::uint32_t id = marked->objectMultPlayfield->netId();

        // The calls that must be refused come before the one that must work: once the object is
        // marked, a wrongly accepted call would no longer show. Firefighter is the kind of no row,
        // so it never matches.
        player->bigQuest = "Firefighter";
        hub().OnRpcCreateBigQuestMarker(id, row.kind, false);
        EXPECT_FALSE(marked->isBigQuestObject) << "another objective ignores it";

        player->bigQuest = row.kind;
        hub().OnRpcCreateBigQuestMarker(0, row.kind, false);
        hub().OnRpcCreateBigQuestMarker(id + 1000, row.kind, false);
        EXPECT_FALSE(marked->isBigQuestObject) << "no id, or one that is not here";

        hub().OnRpcCreateBigQuestMarker(id, row.kind, false);
        EXPECT_TRUE(marked->isBigQuestObject);
        EXPECT_EQ(marked->bigQuestType, row.kind);
        EXPECT_TRUE(marked->showBigQuestMarker);
        EXPECT_TRUE(marked->bigQuestMarkerAlwaysSeen);
        EXPECT_EQ(marked->bigQuestMarkerMustBeDiscovered, row.mustBeDiscovered);
        EXPECT_EQ(listed(marked), row.listedAfter);
    }
    // The resets in the loop leave these three alone, so one check after it covers what the
    // Assassin and Courier rows did to the person and the machine.
    EXPECT_TRUE(target->oma->assassinTargetExtra());
    EXPECT_TRUE(target->oma->hasCourierPackage());
    EXPECT_TRUE(machine->get<ATMMachine>()->readyForDelivery());
}

TEST_F(RunObjectiveMarksTest, AGuardTargetIsMarkedAndTakesTheMarkFromTheLastOne) {
    const Ref<Agent> earlier = spawnAgent("Hobo", at(-4));
    const Ref<Agent> target = spawnAgent("Hobo", at(4));
    runFrames(2);
    // The earlier target gets its marks by hand, and both must be gone after the call below names
    // another target.
    earlier->oma->setGuardTarget(true);
    earlier->guardTargetKill = true;
    gc->serverPlayer = false;
    player->bigQuest = "Guard";
    hub().OnRpcCreateBigQuestMarker(target->objectMult->netId(), "Guard", false);
    runFrames(2);
    EXPECT_TRUE(target->isBigQuestObject);
    EXPECT_EQ(target->bigQuestType, "Guard");
    EXPECT_TRUE(target->guardTargetKill);
    EXPECT_FALSE(target->bigQuestMarkerMustBeDiscovered) << "another target lost its mark";
    EXPECT_FALSE(earlier->oma->guardTarget());
    EXPECT_FALSE(earlier->guardTargetKill);
    EXPECT_EQ(target->bigQuestObjectCountTotalTemp, 1);
    EXPECT_TRUE(listed(target));
    EXPECT_EQ(player->objectMult->bigQuestTarget1(), "x");
}

TEST_F(RunObjectiveMarksTest, APlainMarkerComesBackAndTheKeptMarkersOfAnObjectGo) {
    const Ref<Agent> target = spawnAgent("Hobo", at(4));
    runFrames(2);
    const auto mission = makeShared<Quest>();
    mission->questType = "Rescue";
    const std::uint32_t id = target->objectMult->netId();
    // Makes a marker through the ordinary call, gives it two frames to appear, and writes the
    // target's net id into it, by which markersOf counts it. It returns nothing because
    // ASSERT_TRUE may only be used in a function that returns void.
    const auto markWithKeptMarker = [&] {
        gc->quests->CreateQuestMarker(target, mission, "QuestTarget");
        runFrames(2);
        ASSERT_TRUE(target->questObjectMarker);
        target->questObjectMarker->myObjectIDSaved = id;
    };
    const auto markersOf = [id] {
        return gc->questMarkerList.count(
            [id](const Ref<QuestMarker>& marker) { return marker && marker->myObjectIDSaved == id; });
    };
    markWithKeptMarker();
    gc->serverPlayer = false;
    target->isBigQuestObject = true;
    EXPECT_NO_THROW(hub().OnRpcRecreateQuestMarker(id));
    EXPECT_FALSE(target->isBigQuestObject);
    // Checked without running a frame, so the handler itself must take the marker off the list.
    // The marker object is still reachable from the target, which is why the test destroys it by
    // hand next.
    EXPECT_EQ(markersOf(), 0) << "taken off the list";

    // The second marker is made under the same conditions as the first: as the server, and with
    // the old marker gone for two frames.
    gc->serverPlayer = true;
    destroy(target->questObjectMarker->node());
    runFrames(2);
    markWithKeptMarker();
    gc->serverPlayer = false;
    hub().OnRpcDestroyQuestMarker(id);
    runFrames(2);
    EXPECT_FALSE(target->questObjectMarker) << "destroyed";
}

TEST_F(RunObjectiveMarksTest, ATargetMarkerMovesOntoTheMissionItemOnceItLies) {
    gc->serverPlayer = false;
    const auto mission = makeShared<Quest>();
    mission->questType = "Retrieve";
    mission->questTargetName1 = "Banana";
    // No banana lies on the floor yet. The one that gets the marker is spawned three frames later,
    // so the effect of this call has to last beyond its return.
    hub().CheckForQuestMarkerTransition(mission);
    runFrames(3);
    const Ref<Item> item = spawnItem("Banana", at(3));
    runFrames(3);
    EXPECT_TRUE(item->questObjectMarker);

    // This mission names the same item and differs only in its type, and its banana already lies
    // there when the call is made, so only the type can keep the marker away.
    const auto other = makeShared<Quest>();
    other->questType = "Rescue";
    other->questTargetName1 = "Banana";
    const Ref<Item> second = spawnItem("Banana", at(-3));
    hub().CheckForQuestMarkerTransition(other);
    runFrames(3);
    EXPECT_FALSE(second->questObjectMarker) << "only a mission about an item";
}

}  // namespace
}  // namespace gorvanth
