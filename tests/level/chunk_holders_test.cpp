/*
 * Checks the two holders of the built-in chunks, the records in ChunkLoadBasic and the node
 * templates in ChunkLoad, and how each leads to the other. A template is copied, read by
 * ReadChunks and lands in the record list, where it is compared with the record it replaces.
 * LoadLevel then builds the generator's list out of those records, the temporary ones and the
 * chunk packs, depending on flags of the game. The last test walks through the elements and holds
 * their names against a fixed vocabulary.
 */
#include <gmock/gmock.h>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "level/chunk.h"
#include "level/chunk_load.h"
#include "level/chunk_load_basic.h"
#include "level/chunks/chunk_library.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/spawner_basic.h"
#include "level/load_level.h"
#include "level/read_chunks.h"
#include "support/engine_test.h"
#include "world/objects/object_vars.h"

namespace gorvanth {
namespace {

using testing::ElementsAre;

class ChunkHolders : public EngineTest {
protected:
    ChunkHolders() {
        // The node is switched off before anything is made beneath it, since objects added under
        // an active node would run their hooks.
        offstage->setActive(false);
        // The records are filled by this direct call, so every test starts with the built-in list
        // in place.
        records->RealAwake();
    }

    static Shared<ChunkData> record(std::string name, int shape = 0) {
        const auto chunk = makeShared<ChunkData>();
        chunk->chunkName = std::move(name);
        chunk->shape = shape;
        return chunk;
    }

    static std::vector<std::string> namesOf(const List<Shared<ChunkData>>& chunks) {
        std::vector<std::string> names;
        for (const Shared<ChunkData>& chunk : chunks) {
            names.push_back(chunk->chunkName);
        }
        return names;
    }

    /// What is made under this node runs no hooks, and so needs no level around it.
    Ref<Node> offstage = Node::create("Offstage");
    Ref<ChunkLoadBasic> records = instantiate("ChunkLoadBasic")->get<ChunkLoadBasic>();
};

// One line of text per element lets two lists be compared by content and not by pointer, and a
// failure shows the line that differs. A field left out of the format is not compared, so a new
// field that must survive the trip has to be added here.
std::vector<std::string> describeElements(const ChunkData& chunk) {
    std::vector<std::string> lines;
    for (const Shared<SpawnerBasic>& e : chunk.spawnerList) {
        lines.push_back(fmt::format("{} {} {},{} {}x{} {} {} {} {} {} {} {} {} {} {} {} {} {}", e->spawnerType,
                                    e->spawnerName, e->myPosX, e->myPosY, e->myScaleX, e->myScaleY, e->direction,
                                    e->important, e->ownerID, e->ownedByID, e->extraVar, e->multipleInChunk, e->prison,
                                    e->floorLayer, e->defaultGoal, e->protectsProperty, e->patrolNum, e->pointNum,
                                    e->lightSize));
    }
    return lines;
}

TEST_F(ChunkHolders, ATemplateReadsBackAsItsRecordAndKeepsItsPlace) {
    // The same index serves the records and the templates, so the test also relies on both lists
    // having the same order.
    const int index =
        records->chunkListBasic.findIndex([](const auto& chunk) { return chunk->chunkName == "Enclave"; });
    // Holding the old record keeps it alive for the comparison after its place in the list is
    // taken.
    const Shared<ChunkData> original = records->chunkListBasic[index];
    const Ref<Node> copy =
        instantiate("ChunkLoad")->get<ChunkLoad>()->chunkList[index]->get<Chunk>()->Instantiate({.parent = offstage});
    // The name ties the copy to its record: reading it back replaces Enclave where it stands, so
    // the list keeps its length and the index stays valid.
    copy->name = "Enclave";
    records->node()->get<ReadChunks>()->ReadChunk(copy->get<Chunk>());

    EXPECT_EQ(records->chunkListBasic.size(), builtInChunks().size());
    const Shared<ChunkData> readBack = records->chunkListBasic[index];
    // Without this check a reader that did nothing would pass, since the untouched record equals
    // itself.
    EXPECT_NE(readBack.get(), original.get());
    EXPECT_EQ(std::tuple(readBack->shape, readBack->description), std::tuple(6, std::string("GatedCommunity")));
    EXPECT_EQ(describeElements(*readBack), describeElements(*original));
}

TEST_F(ChunkHolders, ElementsOfHarderFloorsGoIntoScenarioGroups) {
    const Ref<Node> node = offstage->addChild("Trap");
    // The small map holds a single turret, which appears from difficulty 3 on with a chance of 40.
    buildChunkObject(node, *parseChunk("Trap", "kind Generic\nU = object Turret from=3 chance=40\nmap\nU\n"));
    ASSERT_EQ(node->childCount(), 3);
    // Moving the group and not the turret shows that the group's offset is added to the element's
    // own: x becomes -32 + 3 = -29 and y becomes 32 + 4 = 36.
    node->find("ScenarioDifficulty3")->setLocalPosition({3, 4, 0});
    records->node()->get<ReadChunks>()->ReadChunk(node->get<Chunk>());

    // No record is called Trap, so the new one is appended and found at the end.
    const auto& elements = records->chunkListBasic.last()->spawnerList;
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(elements[0]->scenarioChunk, "ScenarioDifficulty");
    // The choice is the full name of the group's node, and the scenario is that name without its
    // number.
    EXPECT_EQ(elements[0]->scenarioChoice, "ScenarioDifficulty3");
    EXPECT_EQ(elements[0]->spawnChance, 40);
    EXPECT_EQ(Vec2(elements[0]->myPosX, elements[0]->myPosY), Vec2(-32 + 3, 32 + 4));
}

TEST_F(ChunkHolders, AHolderMadeLaterReadsNoChunkFileAgain) {
    // The fixture's holder has read the city, the home base, the tutorial and the pits; the start makes both kinds.
    const int readBefore = chunkFilesRead();
    // If nothing had gone through the counter, the later comparison would be 0 with 0 and prove
    // nothing.
    ASSERT_GT(readBefore, 0) << "the fixture's holder read them through the counted reader";

    const Ref<ChunkLoad> templates = instantiate("ChunkLoad", {.parent = offstage})->get<ChunkLoad>();
    instantiate("ChunkLoadBasic", {.parent = offstage});

    EXPECT_EQ(chunkFilesRead(), readBefore);
    // The pointers are asserted together because the lines below read a name through each of them.
    ASSERT_TRUE(templates->homeBase && templates->tutorialLevel && templates->holeChunk);
    EXPECT_EQ(templates->homeBase->name, "HomeBase");
    EXPECT_EQ(templates->tutorialLevel->name, "Tutorial");
    EXPECT_EQ(templates->holeChunk->name, "HoleChunk");
}

TEST_F(ChunkHolders, TheGeneratorsListFollowsTheGamesContent) {
    // The global controller is set first, because the loader takes its flags and session data from
    // it.
    gc = offstage->add<GameController>();
    gc->sessionDataBig = offstage->add<SessionDataBig>();
    const Ref<LoadLevel> loader = offstage->add<LoadLevel>();
    // Start and Mayor have shapes of their own, 10 and 21, while House keeps the default 0. That
    // difference decides who stays once pack chunks replace the library's.
    records->chunkListBasic = {record("Start", 10), record("House"), record("Mayor", 21)};
    records->chunkListBasicTemp = {record("Draft")};
    // Each name gets a pack of its own. Start repeats a name from the library and Tower comes
    // twice, which tests how repeated names are handled.
    for (const char* name : {"Start", "Tower", "Tower"}) {
        loader->chunkPacks.add(makeShared<ChunkPackData>());
        loader->chunkPacks.last()->chunkList.add(record(name));
    }

    loader->LoadChunkListBasic();
    // Without the custom flags the packs are ignored, and the temporary record follows the
    // library's.
    EXPECT_THAT(namesOf(loader->chunkListBasic), ElementsAre("Start", "House", "Mayor", "Draft"));

    gc->sessionDataBig->useCustomLevelChunks = true;
    gc->sessionDataBig->useOnlyChunkPackChunks = true;
    loader->LoadChunkListBasic();
    // House gives way to the packs, while the two special shapes stay. Start appears once although
    // a pack has it too, and the two Towers become one.
    EXPECT_THAT(namesOf(loader->chunkListBasic), ElementsAre("Start", "Mayor", "Tower"));
    // The backup still has House, which the list above has lost.
    EXPECT_THAT(namesOf(loader->chunkListBasicBackup), ElementsAre("Start", "House", "Mayor"));

    gc->wasLevelEditingChunk = true;
    loader->LoadChunkListBasic();
    // The two flags set earlier still hold. Now the library adds nothing, so Mayor is gone and
    // Start comes from its pack.
    EXPECT_THAT(namesOf(loader->chunkListBasic), ElementsAre("Start", "Tower"));
    EXPECT_TRUE(loader->chunkListBasicBackup.empty());
}

TEST_F(ChunkHolders, EveryNameIsOneTheGameKnows) {
    // Names are grouped by element type, so a light's name on a floor element does not pass. A new
    // name in a chunk file must be added here, unless it is an object that the game's dictionary
    // already holds.
    const Map<std::string, std::string> vocabulary = {
        {"Wall",
         "WallsNormal WallsWeak WallsStrong WallsHideout Normal Border Wood Steel Cave Hedge Glass Bars BarbedWire"},
        {"Floor",
         "Rug Disposal Normal MetalFloor PurpleRug BlueRug DarkBlueRug GreenRug RedRug BathroomTile Checkerboard "
         "Checkerboard2 OfficeFloor HideoutFloor BankFloor HospitalFloor ArmoryFloor PoliceStationFloor FactoryFloor "
         "DrugDenFloor PrisonFloor CaveFloor DirtFloor Bathhouse DanceFloor Gym Mall Posh WoodClean WoodSlats IceRink "
         "Pool Canal CityParkFloor CleanTiles DirtyTiles DanceFloorRaised CleanTilesRaised SmallTiles ElectronicPlates "
         "SolidPlates Facility MetalPlates Muted Hole FlamePit ConveyorBelt Water Ice ArenaFloor BrickIndoor "
         "ClearFloor ClearFloor2 Bridge"},
        {"Light",
         "BarLight BarMoodLight DanceFloorLight CasinoLight ShadyInteriorLight ShadyInteriorLightLevel3 "
         "HomeLightVaried PrisonLight ArenaLight PoliceStationLight CaveLight MilitaryOutpostLight DefaultLight "
         "RedLight WhiteLight PinkLight PinkWhiteLight BlueLight PurpleLight CyanLight GreenLight CyanGreenLight "
         "LabLight HomeLight KitchenLight OfficeLight HospitalLight BankLight GraveyardLight FarmLight PoolLight "
         "ZooLight PrivateClubLight LightBlueLight FireStationLight ArenaRingLight LakeLight MallLight "
         "TVStationLight"},
        {"Agent",
         "BlueCollars BusinessOwners Creatures Entertainers Fighters GangbangerType GuardType SlumsAgent ParkAgent "
         "ParkHomeAgent UptownHomeAgent CaveAgent DowntownAgent UptownAgent HideoutAgent Hooligans "
         "HooligansNoGangbangers LawWorkers LabSpecimens WhiteCollars Kidnapped ArenaBattler Athlete Bartender Bouncer "
         "Businessman Clerk Comedian Cop Cop2 Doctor DrugDealer Firefighter Gangbanger Ghost Gorilla Hacker Hobo Mafia "
         "Musician OfficeDrone ResistanceLeader Scientist Shopkeeper Slave Slavemaster Soldier Thief UpperCruster "
         "Vampire Worker"},
        {"Object", "ChestGood ImportantObject VendingMachine WellFountain"},
        {"PatrolPoint", "PatrolPoint"},
    };
    // The leading space leaves an empty entry ahead of Idle, which lets elements without a goal
    // pass.
    const auto goals = split(" Idle Guard Patrol Dance IceSkate Swim ListenToJokeNPC Joke CuriousObject Wander", ' ');
    const Ref<ObjectVars> objects = Node::create("Objects")->add<ObjectVars>();
    List<Shared<ChunkData>> chunks = builtInChunks();
    chunks.addAll({readBuiltInChunk("HomeBase"), readBuiltInChunk("Tutorial"), readBuiltInChunk("HoleChunk")});

    for (const Shared<ChunkData>& chunk : chunks) {
        for (const Shared<SpawnerBasic>& element : chunk->spawnerList) {
            const std::string& name = element->spawnerName;
            // Objects have a second source, the dictionary of ObjectVars, so the vocabulary lists
            // just the few names to be accepted besides it.
            EXPECT_TRUE(split(vocabulary[element->spawnerType], ' ').contains(name) ||
                        (element->spawnerType == "Object" && objects->objectVarDic.contains(name)))
                << name << " in " << chunk->chunkName;
            EXPECT_TRUE(goals.contains(element->defaultGoal)) << element->defaultGoal << " in " << chunk->chunkName;
        }
    }
}

}  // namespace
}  // namespace gorvanth
