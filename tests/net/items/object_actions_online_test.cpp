// Object actions online: which call carries which extras, what the server runs for a client, and the names that a
// client may ask for on each kind of object.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/io/files.h"
#include "engine/net/wire.h"
#include "engine/physics/collider.h"
#include "level/spawner_main.h"
#include "net/items/client_actions.h"
#include "net/items/items_online_fixture.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"

namespace gorvanth {
namespace {

// Drives object actions through the player's ObjectMult in both roles and reads the outcome from
// the recorded calls, the log and the state of spawned doors and windows. ObjectAction is the
// sending side and picks a call by the extras. The OnCmd handlers are the server's receiving side
// and refuse names that a client may not ask for, while the OnRpc handlers act for a client and
// leave the host's door as it is. The last test runs without the fixture: it reads the source tree
// and holds the client action lists against the classes and names found there.
class ObjectActionsOnlineTest : public ItemsOnlineTest {
protected:
    Ref<Door> spawnDoor(Vec2 position) {
        const Ref<Door> door = gc->spawnerMain->spawnObjectReal(position, {}, "Door", {.myDir = "N"}).as<Door>();
        door->SpawnActions({}, {}, 0, door->startingChunk(), "N", 0, {}, {});
        runFrames(3);
        return door;
    }
};

TEST_F(ObjectActionsOnlineTest, EachMixOfExtrasTravelsInItsOwnCall) {
    const std::uint32_t id = player->objectNetID;
    struct Row {
        ObjectActionExtras extras;
        const char* server;
        const char* client;
    };
    // A client picks among four calls, and there the number wins over the text and the text over
    // the id: text, 2.5 and an id leave as CmdObjectActionExtraFloat, text and an id as
    // CmdObjectActionExtraString. The server tells more mixes apart, yet text with an id still
    // goes out as RpcObjectActionExtraString. What marks a missing number is kNoExtraFloat, not a
    // negative sign: -999.5 still picks a float call.
    const Row rows[] = {
        {{"text", 2.5f, id}, "RpcObjectActionAll", "CmdObjectActionExtraFloat"},
        {{"", 2.5f, id}, "RpcObjectActionExtraObjectIDAndFloat", "CmdObjectActionExtraFloat"},
        {{"text", 2.5f, 0}, "RpcObjectActionExtraFloatAndString", "CmdObjectActionExtraFloat"},
        {{"", -999.5f, 0}, "RpcObjectActionExtraFloat", "CmdObjectActionExtraFloat"},
        {{"text", kNoExtraFloat, id}, "RpcObjectActionExtraString", "CmdObjectActionExtraString"},
        {{"", kNoExtraFloat, id}, "RpcObjectActionExtraObjectID", "CmdObjectActionExtraObjectID"},
        {{"", kNoExtraFloat, 0}, "RpcObjectAction", "CmdObjectAction"},
    };
    for (const Row& row : rows) {
        forgetSent();
        player->objectMult->ObjectAction(id, "Nothing", row.extras);
        asClient([&] { player->objectMult->ObjectAction(id, "Nothing", row.extras); });
        // The parentheses keep the comma in the list from splitting the macro's arguments, since
        // braces do not shield it from the preprocessor.
        EXPECT_EQ(sent(), (List<std::string>{row.server, row.client}));
    }

    // The last row's two calls are still on record and would spoil the check that nothing was
    // sent.
    forgetSent();
    gc->multiplayerMode = false;
    player->objectMult->ObjectAction(id, "Nothing", {"text", 1, id});
    gc->multiplayerMode = true;
    EXPECT_TRUE(sent().empty()) << "offline nothing travels";
}

TEST_F(ObjectActionsOnlineTest, TheNumberAndTheTextTravelInTheOrdersOfTheirCalls) {
    player->objectMult->ObjectAction(7, "Act", {"words", 1.5f, 0});
    // The id makes this RpcObjectActionAll, where the call before is
    // RpcObjectActionExtraFloatAndString. One puts the text before the number and the other the
    // number before the text, so a receiver using the wrong layout would read a text's bytes as a
    // float.
    player->objectMult->ObjectAction(7, "Act", {"words", 1.5f, 9});
    ASSERT_EQ(sentCalls().arguments.size(), 2);
    WireWriter floatFirst;
    floatFirst.u32(7);
    floatFirst.text("Act");
    floatFirst.f32(1.5f);
    floatFirst.text("words");
    EXPECT_EQ(sentCalls().arguments[0], floatFirst.bytes());
    WireWriter textFirst;
    textFirst.u32(7);
    textFirst.text("Act");
    textFirst.text("words");
    textFirst.f32(1.5f);
    textFirst.u32(9);
    EXPECT_EQ(sentCalls().arguments[1], textFirst.bytes());
}

TEST_F(ObjectActionsOnlineTest, AClientsDoorOpensOnTheServerWhichTellsTheClientsToFollow) {
    const Ref<Door> door = spawnDoor(at(0, 3));
    forgetSent();
    player->objectMult->OnCmdObjectAction(door->objectNetID, "OpenDoor");
    EXPECT_TRUE(door->open());
    // Opening may send other calls too, so the name only has to be among them, but the arguments
    // looked at below are those of the last call on record.
    EXPECT_TRUE(sent().contains("RpcObjectAction"));
    ASSERT_FALSE(sentCalls().arguments.empty());
    EXPECT_NE(sentCalls().arguments.last().find("OpenDoorClient"), std::string::npos);

    // A second door is needed because the first is open by now and could not show whether the
    // client's handler acts.
    const Ref<Door> other = spawnDoor(at(3, 3));
    player->objectMult->OnRpcObjectAction(other->objectNetID, "OpenDoorClient");
    EXPECT_FALSE(other->open()) << "the host has run it already";
    EXPECT_TRUE(other->objectCollider->enabled());
    asClient([&] { player->objectMult->OnRpcObjectAction(other->objectNetID, "OpenDoorClient"); });
    EXPECT_FALSE(other->objectCollider->enabled()) << "the client's door opens out of the way";
}

TEST_F(ObjectActionsOnlineTest, AClientMayNotAskForWhatOnlyTheServerTellsOrWhatNoClientSends) {
    const Ref<Door> door = spawnDoor(at(0, 3));
    for (const char* action : {"OpenDoorClient", "UnlockFromHost", "AllowImmediateInteractions", "Nonsense"}) {
        // Without this, the refusal of the previous name would satisfy the check for the next one.
        lines.clear();
        player->objectMult->OnCmdObjectAction(door->objectNetID, action);
        EXPECT_TRUE(logged("Refused the action")) << action;
    }
    EXPECT_FALSE(door->open());
    EXPECT_TRUE(door->objectCollider->enabled());
    // The three calls with extras are held to the same rule as the plain one. Here the closed door
    // is the evidence, not the log.
    player->objectMult->OnCmdObjectActionExtraString(door->objectNetID, "OpenDoorClient", "x");
    player->objectMult->OnCmdObjectActionExtraFloat(door->objectNetID, "OpenDoorClient", 1);
    player->objectMult->OnCmdObjectActionExtraObjectID(door->objectNetID, "OpenDoorClient", player->objectNetID);
    EXPECT_FALSE(door->open());
    player->objectMult->OnCmdObjectActionExtraObjectID(door->objectNetID, "OpenDoorMindControl", 987654);
    EXPECT_FALSE(door->open()) << "a second object that the server does not hold drops the action";
}

TEST_F(ObjectActionsOnlineTest, AClientThatBrokeItsCopyOfAWindowTellsTheServerOfTheShards) {
    const Ref<Window> window = gc->spawnerMain->spawnObjectReal(at(0, 3), {}, "Window", {.myDir = "N"}).as<Window>();
    ASSERT_TRUE(window);
    runFrames(2);
    // Set by hand, with no frame run before the check, so that the true expected below comes from
    // the action.
    window->meleeCanPass = false;
    player->objectMult->OnCmdObjectAction(window->objectNetID, "SpawnShards");
    EXPECT_FALSE(logged("Refused the action"));
    EXPECT_TRUE(window->meleeCanPass) << "the glass is in pieces on the server too";
}

TEST_F(ObjectActionsOnlineTest, ASecondObjectThatTheClientLacksSkipsTheWholeAction) {
    const Ref<Door> door = spawnDoor(at(0, 3));
    asClient([&] {
        // Each of these calls names one id that finds no object: here it is the second object, in
        // the next call the target itself. Neither may open the door, and this one has to stop
        // before it writes its log line.
        player->objectMult->OnRpcObjectActionAll(door->objectNetID, "OpenDoorClient", "x", 1, 987654);
        player->objectMult->OnRpcObjectAction(987654, "OpenDoorClient");
    });
    EXPECT_TRUE(door->objectCollider->enabled());
    EXPECT_FALSE(logged("RpcObjectActionAll - "));
    asClient([&] {
        // Only the last id differs from the skipped call. The door giving way and the log line
        // appearing show that the missing object was what held the action back.
        player->objectMult->OnRpcObjectActionAll(door->objectNetID, "OpenDoorClient", "x", 1, player->objectNetID);
    });
    EXPECT_FALSE(door->objectCollider->enabled());
    EXPECT_TRUE(logged("RpcObjectActionAll - "));
}

/// The source folder beside the assets.
std::string sourceText(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty text and no error, so the caller cannot tell it
    // from an empty file.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ClientActionNames, EveryKindWithActionsHasItsListAndEveryListedNameIsOneTheGameUses) {
    const std::filesystem::path src = std::filesystem::path(assetPath()).parent_path() / "src";
    // The test has to stop here if the folder is absent, because the directory iterator below
    // would throw.
    ASSERT_TRUE(std::filesystem::exists(src / "net" / "object_mult.h")) << src;
    List<std::string> overriding;
    std::string everything;
    // Matches a class line that starts in the first column and holds no semicolon: "class Door {"
    // gives Door, while the forward declaration "class Door;" and indented nested classes are
    // passed over.
    const std::regex classLine(R"(^class (\w+)[^;]*$)");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string path = entry.path().string();
        // Code under net/ stays out of the searched text, so that a name found only there does not
        // count as one that game code uses.
        if (!entry.is_regular_file() || path.find("/net/") != std::string::npos) {
            continue;
        }
        const std::string text = sourceText(entry.path());
        everything += text;
        if (entry.path().extension() != ".h") {
            continue;
        }
        std::istringstream lines(text);
        std::string line;
        // Lives for one header only, so a class from one file is never credited with an override
        // in the next.
        std::string current;
        std::smatch match;
        while (std::getline(lines, line)) {
            if (std::regex_match(line, match, classLine)) {
                // The match points into line, so the name has to be copied out before the next
                // getline overwrites it.
                current = match[1];
            } else if (line.find("void ObjectAction(std::string myAction") != std::string::npos && !current.empty()) {
                overriding.add(current);
            }
        }
    }
    // Guards the last loop, which would pass without checking anything if the scan found no class.
    EXPECT_GT(overriding.size(), 40);
    List<std::string_view> listed;
    for (const client_actions::Row& row : client_actions::rows()) {
        listed.add(row.className);
        for (const std::string_view name : row.names) {
            // The quotes are part of the search, so "OpenDoor" is not found inside
            // "OpenDoorClient".
            EXPECT_NE(everything.find(fmt::format("\"{}\"", name)), std::string::npos)
                << row.className << " lists " << name << ", which no game code names";
            EXPECT_FALSE(name.ends_with("Client") || name.ends_with("Clients"))
                << row.className << " lets a client ask for " << name << ", which the server tells the clients";
        }
    }
    // The check runs one way: a class that declares the override needs a list, but a listed class
    // without an override is not reported.
    for (const std::string& name : overriding) {
        EXPECT_TRUE(listed.contains(std::string_view(name))) << name << " handles actions and has no list";
    }
}

}  // namespace
}  // namespace gorvanth
