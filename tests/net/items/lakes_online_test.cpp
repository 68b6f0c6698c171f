// Lake colours and object animations online.
#include "engine/animation/animator.h"
#include "engine/net/wire.h"
#include "engine/tiles/tile_map.h"
#include "level/spawner_main.h"
#include "net/call_records.h"
#include "net/items/items_online_fixture.h"
#include "world/objects/hazards/water.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Paints known floor tiles and starts object animations, then checks what a single process sends
// and shows, both as the host and as a client. The tests call ObjectMult directly: its OnCmd
// handlers take the part of a call reaching the server, its OnRpc handlers that of a call reaching
// a client, and asClient switches the role for the length of one step. Results are read back from
// the tile map, the recorded calls or the animator. Tests that count calls use forgetSent after
// their set-up, so that only the step under test is on record.
class LakesOnlineTest : public ItemsOnlineTest {
protected:
    /// One cell of each lake range and one that is no lake, along a row.
    static constexpr int kSamples[] = {688, 776, 800, 1024, 1284, 500};

    // The cells come back in the order of kSamples, so entry i of an expected list belongs to the
    // tile at x = 40 + i. Painting again undoes what an earlier row recoloured.
    List<Vec2> paintSamples() {
        List<Vec2> cells;
        for (int i = 0; i < 6; ++i) {
            cells.add(Vec2(static_cast<float>(40 + i), 40.0f));
            floors().setTile(40 + i, 40, 0, kSamples[i]);
        }
        return cells;
    }

    static TileMap& floors() { return *gc->tileInfo->tilemapFloors4; }

    static List<int> tilesAt(const List<Vec2>& cells) {
        List<int> out;
        for (const Vec2 cell : cells) {
            out.add(floors().tile(static_cast<int>(cell.x), static_cast<int>(cell.y), 0));
        }
        return out;
    }
};

TEST_F(LakesOnlineTest, ANamedColourAndACodeShiftEachRangeAsTheirTablesSay) {
    struct Row {
        const char* name;
        List<int> byName;
    };
    // Clean takes 776 to 688 and 1284 to 1024 but leaves 800 alone. Green takes 688 and 776 to 800
    // and leaves 1024 and 1284. Cyanide moves both groups: 688 and 800 to 776, and 1024 to 1284.
    const Row rows[] = {
        {"Clean", {688, 688, 800, 1024, 1024, 500}},
        {"Green", {800, 800, 800, 1024, 1284, 500}},
        {"Cyanide", {776, 776, 776, 1284, 1284, 500}},
        {"", {776, 776, 776, 1284, 1284, 500}},
    };
    for (const Row& row : rows) {
        const List<Vec2> cells = paintSamples();
        player->objectMult->ChangeLakeColorClient(cells, row.name);
        EXPECT_EQ(tilesAt(cells), row.byName) << row.name;
    }
    // A code acts on the first three samples just as a name does (0 as Clean, 1 as Cyanide, 2 as
    // Green), but 1024 and 1284 stay as they are under each code.
    const std::pair<std::uint8_t, List<int>> codes[] = {
        {0, {688, 688, 800, 1024, 1284, 500}},
        {2, {800, 800, 800, 1024, 1284, 500}},
        {1, {776, 776, 776, 1024, 1284, 500}},
    };
    for (const auto& [code, expected] : codes) {
        const List<Vec2> cells = paintSamples();
        player->objectMult->ChangeLakeColorClient2(cells, {.bytes = std::string(6, static_cast<char>(code))});
        EXPECT_EQ(tilesAt(cells), expected) << static_cast<int>(code);
    }
}

TEST_F(LakesOnlineTest, ALakeCallBeforeTheFloorIsLoadedWaitsAndTheJoinRecordsRecolourAtOnce) {
    const List<Vec2> cells = paintSamples();
    gc->loadComplete = false;
    // asClient hands the host role back as soon as the handler returns, while the recolouring
    // still waits for the floor. The role therefore counts when the call arrives, not when the
    // wait ends.
    asClient([&] { player->objectMult->OnRpcChangeLakeColor2(cells, {.bytes = std::string(6, '\2')}); });
    // Naming only cell 1 keeps the two waits apart: code 0 turns its 776 into 688, while the call
    // above is to turn cell 0 from 688 into 800. The count constructor matters, as a string built
    // from the bare literal would end at its zero byte and be empty.
    player->start(player->objectMult->ChangeLakeColorClientWait2({cells[1]}, {.bytes = std::string(1, '\0')}, true));
    runFrames(2);
    EXPECT_EQ(tilesAt(cells)[0], 688) << "nothing while the floor loads";
    EXPECT_EQ(tilesAt(cells)[1], 776);
    gc->loadComplete = true;
    runFrames(1);
    EXPECT_EQ(tilesAt(cells)[1], 688) << "the join's records recolour in the first loaded frame";
    EXPECT_EQ(tilesAt(cells)[0], 688) << "a call waits one frame more";
    runFrames(1);
    EXPECT_EQ(tilesAt(cells)[0], 800);

    player->objectMult->OnRpcChangeLakeColor(cells, "Cyanide");
    EXPECT_EQ(tilesAt(cells)[0], 800) << "the host's client side leaves the host's lakes alone";
}

TEST_F(LakesOnlineTest, CleaningALakeOfAWhollyPoisonedLevelSendsGreen) {
    const Ref<Water> lake = gc->spawnerMain->SpawnWater({}, Vec3(at(0, 6), 0), {3, 3, 1}, 0, false, {});
    runFrames(2);
    ASSERT_FALSE(gc->watersList.empty());
    gc->watersList[0]->poisonedWholeLevel = true;
    forgetSent();
    player->objectMult->ChangeLakeColor(lake, "Clean");
    ASSERT_EQ(sent(), List<std::string>{"RpcChangeLakeColor"});
    EXPECT_NE(sentCalls().arguments[0].find("Green"), std::string::npos);
}

TEST_F(LakesOnlineTest, AnUnknownAnimationTravelsAsTheOperatingOne) {
    EXPECT_EQ(ObjectMult::GetAnimType(0), "MachineOperate");
    EXPECT_EQ(ObjectMult::GetAnimType(1), "MachineGoingToExplode");
    EXPECT_EQ(ObjectMult::GetAnimType(7), "");
    const Ref<ObjectReal> machine = spawnObject("Television", at(3));
    runFrames(2);
    forgetSent();
    player->objectMult->PlayObjectAnim(machine, "Wobble");
    player->objectMult->PlayObjectAnim(machine, "MachineGoingToExplode");
    ASSERT_EQ(sentCalls().arguments.size(), 2);
    WireReader first(sentCalls().arguments[0]);
    // A u32 precedes the animation code and has to be read off first, or the i32 would take its
    // bytes.
    first.u32();
    EXPECT_EQ(first.i32(), 0);
    WireReader second(sentCalls().arguments[1]);
    second.u32();
    EXPECT_EQ(second.i32(), 1);
}

// A machine that a client operates plays on the server, which tells every client; the client that operated it played
// it already, and another's copy plays it without telling anyone.
TEST_F(LakesOnlineTest, AnOperatedMachinePlaysOnceOnEveryPeer) {
    const Ref<ObjectReal> atm = spawnObject("ATMMachine", at(3));
    const Ref<Agent> cop = spawnAgent("Cop", at(-3));
    runFrames(2);
    ASSERT_TRUE(atm->animator);
    const auto playing = [&] { return atm->animator->enabled() && atm->animator->isInState("MachineOperate"); };
    atm->StopAnim();
    forgetSent();
    player->objectMult->OnCmdPlayObjectAnim(atm->objectNetID, 0);
    EXPECT_TRUE(playing());
    EXPECT_EQ(sent(), List<std::string>{"RpcPlayObjectAnim"}) << "the server tells the clients";

    atm->StopAnim();
    forgetSent();
    asClient([&] {
        // The player's own hub has to be tried while the machine is stopped: after the cop's call
        // it would be playing, and a skipped call would look like one that ran.
        player->objectMult->OnRpcPlayObjectAnim(atm->objectNetID, 0);
        EXPECT_FALSE(playing()) << "the client that operated it played it already";
        cop->objectMult->OnRpcPlayObjectAnim(atm->objectNetID, 0);
        EXPECT_TRUE(playing());
        player->objectMult->OnRpcPlayObjectAnim(atm->objectNetID + 100000, 0);
    });
    EXPECT_TRUE(sent().empty());
    atm->StopAnim();
    // The same call started the machine inside asClient, so the role alone makes the difference
    // here.
    cop->objectMult->OnRpcPlayObjectAnim(atm->objectNetID, 0);
    EXPECT_FALSE(playing()) << "the host's own client side";
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
