// The chat's "/who" on a host: every player in its colour, the room server's own hidden player not among them.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "hud/widgets/chatlog.h"
#include "net/object_mult.h"
#include "net/room_server.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// A room server plays a player of its own, out of sight and under the name of the player who ordered the room, at the
// head of the list of players: "/who" leaves it out, so that the owner's name is not listed twice.
TEST_F(GameTest, WhoListsThePlayersButNotTheRoomServersOwnHiddenPlayer) {
    const Ref<Agent> player = startInArena("Soldier", {.hostLan = 0, .playerName = "Ann"});
    runFrames(2);
    const Ref<Agent> server = spawnAgent("Hobo", at(3));
    const Ref<Agent> guest = spawnAgent("Hobo", at(-3));
    runFrames(1);
    for (const auto& [agent, name, colour] : {std::tuple{server, "Ann", 1}, std::tuple{guest, "Bob", 3}}) {
        agent->isPlayer = 2;
        agent->setPlayerColor(colour);
        agent->objectMult->NetworkplayerUniqueID(name);
    }
    server->steamID = RoomServer::kServerUserId;
    gc->playerAgentList.insert(0, server);
    gc->playerAgentList.add(guest);
    ASSERT_TRUE(RoomServer::IsServerPlayer(*server));
    ASSERT_TRUE(player->objectMult);

    gc->chatLog->ResetChatlog();
    player->objectMult->ShowChatCommand("/who");
    const std::string text = gc->chatLog->chatlogText->text;
    const std::string own = "<color=" + ObjectMult::GetChatPlayerColor(player->playerColor()) + ">Ann</color>";
    EXPECT_EQ(text, "\n" + own + " (" + player->agentRealName + ")\n<color=#32cd32>Bob</color> (" +
                        guest->agentRealName + ")");
}

}  // namespace
}  // namespace gorvanth
