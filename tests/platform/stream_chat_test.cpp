// Viewers' votes through the stand-in stream chat.
#include <nlohmann/json.hpp>

#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/web/http.h"
#include "hud/main_gui.h"
#include "platform/services_link.h"
#include "platform/twitch_chat_client.h"
#include "platform/twitch_functions.h"
#include "progression/skill_points.h"
#include "progression/unlock.h"
#include "support/game_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

constexpr const char* kChannel = "mychannel";
constexpr const char* kToken = "oauth-SECRET-123";

class StreamChatTest : public GameTest {
protected:
    static void viewerSays(std::string sender, std::string text) {
        const auto exchange =
            Http::send({.method = "POST",
                        .url = ServicesLink::url("/control/chat"),
                        .headers = controlHeaders(),
                        .body = Http::formBody(
                            {{"channel", kChannel}, {"sender", std::move(sender)}, {"text", std::move(text)}})});
        ASSERT_TRUE(runFramesUntil([&] { return exchange->finished(); }));
        ASSERT_TRUE(exchange->response.succeeded());
    }
    static List<std::string> sentToChat() {
        const auto exchange = Http::send(
            {.url = ServicesLink::url("/control/chat") + "?channel=" + kChannel, .headers = controlHeaders()});
        EXPECT_TRUE(runFramesUntil([&] { return exchange->finished(); }));
        const nlohmann::json body = nlohmann::json::parse(exchange->response.body);
        List<std::string> lines;
        for (const auto& line : body["sent"]) {
            lines.add(line.get<std::string>());
        }
        return lines;
    }
};

TEST_F(StreamChatTest, AThirtySecondVoteCountsEachViewerOnceByTheFirstNumberTheirLineHolds) {
    startInArena("Soldier");
    SessionDataBig& big = *gc->sessionDataBig;
    big.twitchOn = true;
    big.twitchName = "streamerone";
    big.twitchChannel = kChannel;
    big.twitchOAuth = kToken;
    big.twitchVoteDuration = 30;
    TwitchFunctions& twitch = *gc->twitchFunctions;
    ASSERT_TRUE(twitch.chatClient) << "the scene has its chat client";
    twitch.SignIn(big.twitchName, big.twitchChannel, big.twitchOAuth);
    ASSERT_TRUE(runFramesUntil([&] { return !twitch.chatClient->session.empty(); }));

    gc->mainGUI->openedScrollingMenu = true;
    twitch.NewVote(3);
    runFrames(1);
    EXPECT_EQ(twitch.timerCount, 30);
    viewerSays("ann", "2");
    viewerSays("bo", "12");
    viewerSays("ann", "1");
    viewerSays("cy", "4");
    ASSERT_TRUE(runFramesUntil([&] { return twitch.voteCount[0] == 1 && twitch.voteCount[1] == 1; }));
    runFor(1s);
    EXPECT_EQ(twitch.voteCount[0], 1) << "bo's 12 holds a 1; ann's second line is not counted";
    EXPECT_EQ(twitch.voteCount[1], 1);
    EXPECT_EQ(twitch.voteCount[2], 0) << "cy's 4 is no option of three";
    // The menu that the vote stood for closes before its countdown ends, so that no choice is made for it.
    gc->mainGUI->openedScrollingMenu = false;
    const int winner = twitch.TallyVote(1);
    EXPECT_TRUE(winner == 0 || winner == 1) << "the two options tie";
    runFor(30s);
    EXPECT_EQ(twitch.timerCount, 0);

    twitch.ShowWinner("Fast", "StatusEffect", 1);
    runFor(0.5s);
    List<std::string> sent;
    ASSERT_TRUE(runFramesUntil([&] {
        sent = sentToChat();
        return !sent.empty();
    }));
    ASSERT_EQ(sent.size(), 1) << join(sent, " / ");
    EXPECT_TRUE(sent[0].starts_with("/me *** ")) << sent[0];
    EXPECT_TRUE(sent[0].ends_with(" ***")) << sent[0];
    EXPECT_EQ(readFile(ServicesLink::embeddedFolder() + "/services.log").find(kToken), std::string::npos)
        << "the token is never written down";
}

/// In co-op each player's level-up traits are put to the viewers with that player's marker and own numbers.
TEST_F(StreamChatTest, ACoOpPlayersTraitVoteNamesThePlayerAndNumbersTheirTraitsFromSix) {
    startInArena("Soldier", {.players = 2});
    SessionDataBig& big = *gc->sessionDataBig;
    big.twitchOn = true;
    big.twitchTraits = true;
    big.twitchName = "streamerone";
    big.twitchChannel = kChannel;
    big.twitchOAuth = kToken;
    big.twitchVoteDuration = 30;
    TwitchFunctions& twitch = *gc->twitchFunctions;
    twitch.SignIn(big.twitchName, big.twitchChannel, big.twitchOAuth);
    ASSERT_TRUE(runFramesUntil([&] { return !twitch.chatClient->session.empty(); }));
    for (const Shared<Unlock>& trait : big.traitUnlocks) {
        trait->unlocked = true;
    }
    MainGUI& second = *gc->mainGUIOf(2);
    gc->sessionData->skillLevel[2] = 2;
    gc->sessionData->levelsGained[2] = 1;
    second.agent->skillPoints->levelsGained = 1;
    second.ShowScrollingMenuPersonal("Traits", {});
    List<std::string> sent;
    ASSERT_TRUE(runFramesUntil([&] {
        sent = sentToChat();
        return !sent.empty();
    }));
    EXPECT_NE(sent[0].find(" (P2):  #6 - "), std::string::npos) << sent[0];
}

}  // namespace
}  // namespace gorvanth
