// Announcements, chat commands and colours on a host in this process: the lines that the keys build, what the keys
// change, and what the host's commands show.
#include <tuple>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "hud/widgets/chatlog.h"
#include "net/chat/bad_word_filter.h"
#include "net/object_mult.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Starts a LAN game hosted by a player called Hostess and reads the results from the chat log and
// the shared game state. Many tests call the receiving methods of ObjectMult directly, so their
// effects can be checked at once, without waiting for a message to travel.
class ChatAnnouncementsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier", {.hostLan = 0, .playerName = "Hostess"});
        runFrames(2);
    }
    void TearDown() override {
        // The tests flip these flags on the global controller. Resetting them here also covers a
        // test that ends early, so that the next one starts as an ordinary host.
        gc->serverPlayer = true;
        gc->chineseVersion = false;
        gc->phoneVersion = false;
    }

    ObjectMult& hub() const { return *player->objectMult; }

    // Expected lines are built from the same name database as the real ones, so the tests check
    // how a line is put together and not the wording of its texts.
    static std::string T(std::string_view key) { return gc->nameDB->GetName(key, "Interface"); }

    /// The line that the key adds on this peer, as its client side receives it.
    std::string announce(const std::string& key, const std::string& first = "", const std::string& second = "",
                         int number = 0) const {
        // This has to be a copy, since the call changes the text it is compared with.
        const std::string before = gc->chatLog->chatlogText->text;
        hub().OnRpcSendChatAnnouncement(key, first, second, number);
        const std::string after = gc->chatLog->chatlogText->text;
        // The added line starts one character after the old text, past the line break: with 10
        // characters before, it begins at index 11. If the log did not grow, the result is empty,
        // which tests can use to see that nothing was shown.
        return after.size() > before.size() ? after.substr(before.size() + 1) : std::string();
    }

    std::string lastLine() const {
        const std::string& text = gc->chatLog->chatlogText->text;
        // With no line break in the text, rfind gives npos, and adding 1 wraps to 0, so the whole
        // text is returned.
        return text.substr(text.rfind('\n') + 1);
    }

    Ref<Agent> player;
};

TEST_F(ChatAnnouncementsTest, EachKeyBuildsItsLine) {
    const std::string head = "<color=#00ffff>Hostess </color><color=yellow>";
    const std::string quest = T("KillPerson");
    // The number decides the form of a CompletedQuest line: 1 gives the single-player text without
    // a count, while 3 gives the "Everyone" text and ends in "(3)". For KickedPlayer2 and
    // OwnerLeftRoom the second argument is the player's colour number as text, so "3" gives
    // #32cd32. A character name without an entry is shown as it came.
    const struct {
        std::string key, first, second;
        int number;
        std::string line;
    } rows[] = {
        {"WaitingForCharacterSelections", "", "", 0,
         "<color=yellow>" + T("MultMsg_WaitingForCharacterSelections") + "</color> "},
        {"FinishedLevel", "", "", 0, head + T("MultMsg_FinishedLevel") + "</color>"},
        {"CompletedQuest", "KillPerson", "Beer", 1,
         head + T("MultMsg_CompletedQuest") + "</color><color=white> \"" + quest + "\"</color><color=yellow> " +
             T("MultMsg_CompletedQuest2") + " </color><color=white>" + gc->nameDB->GetName("Beer", "Item") +
             "</color>"},
        {"CompletedQuest", "KillPerson", "Nugget", 3,
         head + T("MultMsg_CompletedQuest") + "</color><color=white> \"" + quest + "\"</color><color=yellow> " +
             T("MultMsg_CompletedQuest2Everyone") + " </color><color=white>" + gc->nameDB->GetName("Nugget", "Item") +
             "</color> (3)"},
        {"SelectedCharacter", "NoSuchCharacter", "", 0,
         head + T("MultMsg_SelectedCharacter") + "</color><color=white> \"NoSuchCharacter\"</color>"},
        {"DiedSelf", "Shotgun", "", 1,
         head + T("MultMsg_DiedSelf") + "</color><color=white> " + gc->nameDB->GetName("Shotgun", "Item") + "</color>"},
        {"KickedPlayer2", "Ana", "3", 0,
         "<color=#32cd32>Ana </color><color=yellow>" + T("MultMsg_KickedPlayer") + "</color>"},
        {"OwnerLeftRoom", "Ana", "3", 0,
         "<color=#32cd32>Ana </color><color=yellow>" + T("MultMsg_OwnerLeftRoom") + "</color>"},
        {"WantsToGo", "Floor2", "", 0, head + T("MultMsg_WantsToGo") + "</color> (" + T("Floor2Name") + ")"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(announce(row.key, row.first, row.second, row.number), row.line) << row.key;
    }
    // Both sides of the comparisons use the same lookup, so they would agree even on a key that
    // has no proper text. This checks one such text by itself.
    EXPECT_FALSE(T("MultMsg_OwnerLeftRoom").starts_with("E_"));
}

TEST_F(ChatAnnouncementsTest, TheChineseFormFillsThePlaceholders) {
    gc->chineseVersion = true;
    const std::string line = announce("CompletedQuest", "KillPerson", "Beer", 3);
    // The Chinese text is a template with named placeholders. The count is joined to the reward
    // without a space, as in "(3)", before the colour and the player's name are filled in.
    std::string expected = replaceAll(T("MultMsg_CompletedQuest_cn"), "[quest]", T("KillPerson"));
    expected = replaceAll(expected, "[reward]", gc->nameDB->GetName("Beer", "Item") + "(3)");
    expected = replaceAll(replaceAll(expected, "[color]", "#00ffff"), "[agent1]", "Hostess");
    EXPECT_EQ(line, expected);
    // A bracket left in the line would mean a placeholder that nothing filled.
    EXPECT_FALSE(contains(line, "["));
    // The Chinese word for "off" is accepted as the mode too: it selects the "off" text and
    // switches friendly fire off.
    EXPECT_EQ(announce("ChangedPVPMode", "关"), T("MultMsg_ChangedPVP_off"));
    EXPECT_FALSE(gc->pvp);

    // Words that the lines give themselves are the phone's own in a Chinese game, and ours in every other.
    const auto filled = [](std::string_view key, std::string_view placeholder, std::string_view value) {
        // The template comes from T(), so it follows the language loaded when the lambda is
        // called, not when it is defined.
        return replaceAll(replaceAll(replaceAll(T(key), placeholder, value), "[color]", "#00ffff"), "[agent1]",
                          "Hostess");
    };
    const std::string owner = "<color=#bfff3f>Bo</color><color=#00FFFF>";
    EXPECT_EQ(announce("newHostPlayer", "Bo"), owner + " now runs the room!</color>");
    EXPECT_EQ(announce("LoadedNewChallenges"),
              filled("MultMsg_LoadedNewChallenges_cn", "[challenge]", "saved configuration"));
    EXPECT_EQ(announce("WantsToGo"), filled("MultMsg_WantsToGo_cn", "[map]", "town"));
    gc->sessionDataBig->gameLanguage = "schinese";
    // The name database has to be loaded again after each change of gameLanguage; otherwise the
    // lookups would keep the former language.
    gc->nameDB->RealAwake();
    EXPECT_EQ(announce("WantsToGo"), filled("MultMsg_WantsToGo_cn", "[map]", "城镇"))
        << "ours, in the reader's language";
    gc->sessionDataBig->gameLanguage = "english";
    gc->nameDB->RealAwake();
    // From here the phone flag is set as well. With English chosen the words stay English, and
    // only the switch to Chinese below brings the phone's own.
    gc->phoneVersion = true;
    EXPECT_EQ(announce("newHostPlayer", "Bo"), owner + " now runs the room!</color>") << "an English phone reads ours";
    EXPECT_EQ(announce("WantsToGo"), filled("MultMsg_WantsToGo_cn", "[map]", "town"));
    gc->sessionDataBig->gameLanguage = "schinese";
    gc->nameDB->RealAwake();
    EXPECT_EQ(announce("newHostPlayer", "Bo"), owner + "已成为当前房间管理员！</color>");
    EXPECT_EQ(announce("LoadedNewChallenges"), filled("MultMsg_LoadedNewChallenges_cn", "[challenge]", "配置存档"));
    EXPECT_EQ(announce("WantsToGo"), filled("MultMsg_WantsToGo_cn", "[map]", "城镇"));
}

TEST_F(ChatAnnouncementsTest, AFriendlyFireSwitchReadsInTheReadersLanguage) {
    // The mode is a separate argument because the announcement carries "Off" or "On" in English,
    // and the reader's side translates it while building the line.
    const auto line = [](std::string_view mode) {
        return T("MultSysMsg") + "<color=yellow>" + T("MultMsg_ChangedPVPMode") + std::string(mode) + "</color>";
    };
    EXPECT_EQ(announce("ChangedPVPMode", "Off"), line("Off"));
    gc->sessionDataBig->gameLanguage = "schinese";
    gc->nameDB->RealAwake();
    EXPECT_EQ(announce("ChangedPVPMode", "Off"), line("关"));
    EXPECT_EQ(announce("ChangedPVPMode", "On"), line("开"));
    // TearDown does not touch the language, so the test puts it back itself.
    gc->sessionDataBig->gameLanguage = "english";
    gc->nameDB->RealAwake();
}

TEST_F(ChatAnnouncementsTest, KeysChangeTheSharedSettingsOnlyAsTheyShould) {
    // Starting from true makes the change to "Off" visible whatever the setting was before.
    gc->pvp = true;
    announce("ChangedPVPMode", "Off");
    EXPECT_FALSE(gc->pvp);
    announce("ChangedPVPMode", "On");
    EXPECT_TRUE(gc->pvp);

    announce("WantsToGo", "Floor3");
    // Floor3 leads to level 7, but to level 5 with the QuickGame challenge. That fits three levels
    // to a floor against two: 2 * 3 + 1 and 2 * 2 + 1.
    EXPECT_EQ(gc->sessionDataBig->elevatorLevel, 7);
    gc->challenges->add("QuickGame");
    announce("WantsToGo", "Floor3");
    EXPECT_EQ(gc->sessionDataBig->elevatorLevel, 5);
    announce("WantsToGo", "");
    EXPECT_EQ(gc->sessionDataBig->elevatorLevel, 5) << "an empty floor leaves the target";
    // Clearing serverPlayer makes this peer act as a client; it must be set again before the
    // checks below, which expect the settings to change.
    gc->serverPlayer = false;
    announce("WantsToGo", "Floor5");
    EXPECT_EQ(gc->sessionDataBig->elevatorLevel, 5) << "a client changes nothing but its chat";
    gc->serverPlayer = true;

    // QuickGame is still in the list from above and would spoil the exact comparisons that follow.
    gc->challenges->clear();
    gc->originalChallenges->clear();
    EXPECT_FALSE(announce("AddedChallenge", "NoGuns").empty());
    EXPECT_FALSE(announce("AddedChallenge", "NoGuns").empty()) << "a repeat still shows its line";
    // Two announcements leave a single entry, so a repeat shows its line without being added
    // again.
    EXPECT_EQ(*gc->challenges, List<std::string>{"NoGuns"});
    EXPECT_EQ(*gc->sessionDataBig->challenges, List<std::string>{"NoGuns"});
    // This compares the two list objects, not their contents: sharing one list would let a later
    // change to either show in both.
    EXPECT_NE(gc->sessionDataBig->challenges, gc->challenges) << "the record takes a copy";
    announce("RemovedChallenge", "NoGuns");
    EXPECT_TRUE(gc->challenges->empty());
    EXPECT_TRUE(gc->sessionDataBig->challenges->empty());

    announce("AddedSeed", "abc");
    EXPECT_EQ(gc->sessionDataBig->userSetSeed, "abc");
    announce("RemovedSeed");
    EXPECT_EQ(gc->sessionDataBig->userSetSeed, "");
}

TEST_F(ChatAnnouncementsTest, AServerPassesOnlyWhatAClientMaySend) {
    // Keys that no client sends are dropped, even from the host's own client.
    hub().OnCmdSendChatAnnouncement("LeftGame", "Hostess", "1", 0);
    hub().OnCmdSendChatAnnouncement("NoSuchKey", "", "", 0);
    // An announcement that the server passed on would arrive only in a later frame, so the absence
    // checked below means something only after frames have run.
    runFrames(2);
    EXPECT_FALSE(contains(gc->chatLog->chatlogText->text, T("MultMsg_LeftGame")));
    EXPECT_FALSE(contains(gc->chatLog->chatlogText->text, T("MultMsg_NoSuchKey")));
}

TEST_F(ChatAnnouncementsTest, ChatColoursFollowThePlayersColourOrName) {
    // 0 and 9 lie outside the colours 1 to 8 and get the same chat colour as player 1.
    for (const auto& [colour, chat] : {std::pair{0, "#00ffff"},
                                       {1, "#00ffff"},
                                       {2, "#00ffff"},
                                       {3, "#32cd32"},
                                       {4, "#ff00ff"},
                                       {5, "#ff7f00"},
                                       {6, "#c8c8c8"},
                                       {7, "#00aaff"},
                                       {8, "#f44c7b"},
                                       {9, "#00ffff"}}) {
        EXPECT_EQ(ObjectMult::GetChatPlayerColor(colour), chat) << colour;
    }
    // The overload for names looks for a player so called and takes that player's colour; a name
    // that nobody has gives "white".
    EXPECT_EQ(ObjectMult::GetChatPlayerColor(std::string("Hostess")), "#00ffff");
    EXPECT_EQ(ObjectMult::GetChatPlayerColor(std::string("Nobody")), "white");
}

TEST_F(ChatAnnouncementsTest, CommandsShowTheirTextHereAndSendNothing) {
    hub().SendChatMessage("/me waves");
    EXPECT_EQ(lastLine(), "<color=#00ffff>Hostess </color><color=yellow>waves</color>");
    hub().SendChatMessage("/kick");
    // With no other player in the game, the list under the question holds just the text for nobody
    // to kick.
    EXPECT_TRUE(contains(gc->chatLog->chatlogText->text, T("WhichPlayerKick") + "\n" + T("NoPlayersToKick")));
    hub().SendChatMessage("/help");
    EXPECT_EQ(lastLine(), T("Chat_HelpInvite"));

    // Taken before the unknown command and the two sent as a client, so that one comparison covers
    // all three.
    const std::string before = gc->chatLog->chatlogText->text;
    hub().SendChatMessage("/nonsense");
    gc->serverPlayer = false;
    hub().SendChatMessage("/kick");
    hub().SendChatMessage("/invite 2");
    gc->serverPlayer = true;
    EXPECT_EQ(gc->chatLog->chatlogText->text, before) << "a LAN game of a build without the store invites nobody";
}

TEST_F(ChatAnnouncementsTest, ANumberedKickSendsAwayThePlayerOfThatColourAloneAndANameTheNamedOne) {
    // Player 3 is called "K", which "/kick 2" holds.
    const Ref<Agent> ana = spawnAgent("Hobo", at(3));
    const Ref<Agent> k = spawnAgent("Hobo", at(-3));
    // The two agents are turned into players by hand: a colour for the number in a command, a name
    // for the text, and a place in the list of players.
    for (const auto& [agent, colour, name] : {std::tuple{ana, 2, "Ana"}, {k, 3, "K"}}) {
        agent->isPlayer = colour;
        agent->setPlayerColor(colour);
        agent->setPlayerUniqueID(name);
        gc->playerAgentList.add(agent);
    }

    hub().SendChatMessage("/kick 2");
    EXPECT_TRUE(ana->clientBeingKicked);
    EXPECT_TRUE(k->clientQuitting) << "the name that the line holds marks its player";
    EXPECT_FALSE(k->clientBeingKicked) << "but the number chose whom to send away";

    // The lower-case "k" finds the player called "K", so case does not matter in a name.
    hub().SendChatMessage("/ban k");
    EXPECT_TRUE(k->clientBeingBanned);
    EXPECT_TRUE(gc->sessionDataBig->banDictionary.contains(k->steamID));

    // The list and the ban record belong to shared state, so the made-up players are taken out
    // again.
    gc->playerAgentList.remove(ana);
    gc->playerAgentList.remove(k);
    gc->sessionDataBig->banDictionary.clear();
}

TEST_F(ChatAnnouncementsTest, TheHostsEndOfTheGameSparesTheHomeBase) {
    gc->levelType = "HomeBase";
    hub().OnRpcHostDoSuicide();
    EXPECT_FALSE(player->dead());
    gc->levelType = "Normal";
    hub().OnRpcHostDoSuicide();
    // The death is looked for only after frames have run, which gives the agent time to die.
    runFrames(2);
    EXPECT_TRUE(player->dead());
}

TEST(BadWordFilter, MasksWholeListedWordsOfTheChosenLanguagesOnly) {
    const List<std::string> english = {"english"};
    // Each letter of a listed word becomes one asterisk, case is ignored, and the punctuation
    // around it stays.
    EXPECT_EQ(BadWordFilter::ReplaceAll("Damn, that crap!", WordFilterMask::BadWords, english), "****, that ****!");
    // "damnation" begins with a listed word but is not one itself, so it is left alone.
    EXPECT_EQ(BadWordFilter::ReplaceAll("damnation", WordFilterMask::BadWords, english), "damnation");
    EXPECT_EQ(BadWordFilter::ReplaceAll("damn", WordFilterMask::None, english), "damn");
    EXPECT_EQ(BadWordFilter::ReplaceAll("damn", WordFilterMask::BadWords, {"german"}), "damn");
    // The mask counts letters and not bytes: the word has five letters, which take ten bytes in
    // UTF-8, and gets five asterisks.
    EXPECT_EQ(BadWordFilter::ReplaceAll("ты дурак", WordFilterMask::BadWords, {"russian"}), "ты *****");
}

}  // namespace
}  // namespace gorvanth
