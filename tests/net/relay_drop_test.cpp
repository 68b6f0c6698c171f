// When the link through the relay drops, the chat log tells the player what that means: a host that it may go on
// alone, a guest that it has to leave and join again. Outside a room nothing is said. Every room asks the same code
// of a joining game.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "hud/widgets/chatlog.h"
#include "net/network_manager_uwp.h"
#include "net/relay_transport.h"
#include "platform/deployment_settings.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class RelayDropTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startInArena("Soldier", {.hostLan = 0});
        runFrames(2);
    }
    void TearDown() override {
        RelayTransport::roomData.reset();
        gc->serverPlayer = true;
        gc->phoneVersion = false;
    }

    static const std::string& chat() { return gc->chatLog->chatlogText->text; }
};

// The lines are fixed in Chinese: a game in Chinese shows them so, any other, on the phone as on the desktop, the
// interface table's texts of its language.
TEST_F(RelayDropTest, TheChatLogTellsHostAndGuestWhatTheDropMeansInEachLanguage) {
    RelayTransport::roomData = RelayRoom{.uuid = "room-1", .name = "Tower^Ana^1234567"};
    const std::string T = "<color=#32cd32>";
    const struct {
        bool chinese, phone, server;
        std::string line;
    } rows[] = {
        {true, true, true,
         T + "系统：</color><color=red>由于您当前网络不稳定，已经与服务器断开连接！房间已从服务器列表中移除！但由于您是"
             "房主，您还可以继续单人进行游戏。</color>"},
        {true, false, false,
         T + "系统：</color><color=red>由于您当前网络不稳定，已经与服务器断开连接！您无法继续正常游戏！请退出后检查网"
             "络，然后重新加入房间。</color>"},
        {false, true, true,
         T + gc->nameDB->GetName("RelayLostSpeaker", "Interface") + "</color><color=red>" +
             gc->nameDB->GetName("RelayLostHost", "Interface") + "</color>"},
        {false, false, false,
         T + gc->nameDB->GetName("RelayLostSpeaker", "Interface") + "</color><color=red>" +
             gc->nameDB->GetName("RelayLostGuest", "Interface") + "</color>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "chinese " << row.chinese << " phone " << row.phone << " server "
                                        << row.server);
        gc->nameDB->language = row.chinese ? "schinese" : "english";
        gc->phoneVersion = row.phone;
        gc->serverPlayer = row.server;
        const std::string before = chat();
        RelayTransport::reportDisconnected();
        ASSERT_GT(chat().size(), before.size());
        EXPECT_NE(chat().find(row.line, before.size()), std::string::npos) << chat().substr(before.size());
    }
    EXPECT_EQ(chat().find("E_"), std::string::npos) << "every English text is in the name table";
}

TEST_F(RelayDropTest, NothingIsSaidOutsideARoomNorByAManagerThatHasGone) {
    const std::string before = chat();
    RelayTransport::reportDisconnected();
    EXPECT_EQ(chat(), before) << "no room";

    RelayTransport::roomData = RelayRoom{.uuid = "room-1", .name = "Tower^Ana^1234567"};
    gc->networkManagerUWP->DestroyNetworkManager(true);
    runFrames(2);
    RelayTransport::reportDisconnected();
    EXPECT_EQ(chat(), before) << "the manager that listened is gone";
}

TEST_F(RelayDropTest, EveryRoomAsksAJoiningGameForTheSameCode) {
    RelayTransport::roomData = RelayRoom{.uuid = "room-1", .name = "Tower^Ana^1234567"};
    RelayTransport::SetJoinCode(DeploymentSettings::get("rooms.joinCode"));
    EXPECT_EQ(RelayTransport::sessionJoinCode(), 708291U);
}

}  // namespace
}  // namespace gorvanth
