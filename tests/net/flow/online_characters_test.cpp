// Characters chosen online, played by a host and a guest in processes of their own.
#include <thread>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/characters/save_character_data.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

/// What a game logs as its floor fades in; a guest's floor comes from the host.
constexpr std::string_view kFadedIn = "player 1 starts at";

/// Each reports as it ends. The guest goes first, so that its report still holds the host's players; it says that it
/// leaves as it goes, so the host's report no longer holds the guest's.
void stopGuestThenHost(GameProcesses& games) {
    ASSERT_TRUE(games.stop("guest", 60s));
    ASSERT_TRUE(games.stop("host", 60s));
}

TEST(OnlineCharacters, AGuestsPickReachesTheHostAndTheGuestPlaysTheFloor) {
    GameProcesses games;
    const int port = games.startHost("host", {"--seed", "picks", "--character", "Hobo", "--log-level", "info"});
    ASSERT_GT(port, 0);
    games.start("guest", {"--join-lan", "127.0.0.1:" + std::to_string(port), "--character", "Soldier", "--player-name",
                          "Ana", "--log-level", "info"});
    ASSERT_TRUE(games.logShows("guest", kFadedIn, 120s)) << "the guest's floor fades in";
    stopGuestThenHost(games);

    const nlohmann::json host = games.report("host");
    const nlohmann::json guest = games.report("guest");
    EXPECT_EQ(host["errors"], 0);
    EXPECT_EQ(guest["errors"], 0);
    EXPECT_TRUE(contains(games.log("host"), "isPlayer:True   SetAgentName: Soldier"))
        << "the host rebuilt the guest as its choice";
    EXPECT_TRUE(reportedPlayer(host, 2).is_null()) << "the guest's player left with the guest";
    const nlohmann::json own = reportedPlayer(guest, 2);
    ASSERT_FALSE(own.is_null());
    EXPECT_EQ(own["name"], "Soldier");
    EXPECT_EQ(own["object"], "Playerr");
    EXPECT_EQ(reportedPlayer(guest, 1)["name"], "Hobo");
    EXPECT_TRUE(contains(games.log("guest"), "Player 1 Chose Character: Soldier"));
    EXPECT_TRUE(contains(games.log("guest"), "LoadLevel.Fade"));
}

// A character's head piece goes on as its player starts: the host wears its own, and its copy of a joining guest's
// player wears the guest's once the guest equips it, which the host takes without a word. Every character that
// starts with one wears it without a slot.
TEST(OnlineCharacters, EachPlayersStartingHeadPieceIsWornOnTheHost) {
    struct Pick {
        const char* host;
        const char* hostPiece;
        const char* guest;
        const char* guestPiece;
    };
    for (const Pick pick :
         {Pick{"Firefighter", "FireHelmet", "Cop", "CopHat"}, Pick{"Thief", "ThiefHat", "Doctor", "DoctorHeadLamp"},
          Pick{"Hobo", "", "Gangbanger", "HatBlue"}}) {
        GameProcesses games;
        const int port = games.startHost("host", {"--seed", "hats", "--character", pick.host, "--log-level", "info"});
        ASSERT_GT(port, 0);
        games.start("guest", {"--join-lan", "127.0.0.1:" + std::to_string(port), "--character", pick.guest,
                              "--player-name", "Ana", "--log-level", "info"});
        ASSERT_TRUE(games.logShows("guest", kFadedIn, 120s)) << pick.guest;
        std::this_thread::sleep_for(2s);
        // The host first, so that its report still holds the guest's player.
        ASSERT_TRUE(games.stop("host", 60s));
        ASSERT_TRUE(games.stop("guest", 60s));
        const nlohmann::json host = games.report("host");
        ASSERT_FALSE(reportedPlayer(host, 1).is_null() || reportedPlayer(host, 2).is_null()) << host.dump();
        const nlohmann::json hostsOwn = reportedPlayer(host, 1)["armorHead"];
        EXPECT_EQ(hostsOwn.is_null() ? "" : hostsOwn.get<std::string>(), pick.hostPiece) << pick.host;
        EXPECT_EQ(reportedPlayer(host, 2)["armorHead"], pick.guestPiece)
            << "the host's copy of the guest's " << pick.guest;
        EXPECT_FALSE(contains(games.log("host"), "who holds none")) << pick.guest;
        EXPECT_EQ(host["errors"], 0);
    }
}

TEST(OnlineCharacters, AJoiningGuestHoldsTheHostsDrawOfTheNextFloorsCharacters) {
    GameProcesses games;
    const int port =
        games.startHost("host", {"--seed", "draw", "--mutator", "NewCharacterEveryLevel", "--log-level", "info"});
    ASSERT_GT(port, 0);
    games.start("guest",
                {"--join-lan", "127.0.0.1:" + std::to_string(port), "--player-name", "Ana", "--log-level", "info"});
    ASSERT_TRUE(games.logShows("guest", kFadedIn, 120s)) << "the guest's floor fades in";
    stopGuestThenHost(games);
    const nlohmann::json drawn = games.report("host")["shared"]["nextFloorCharacters"];
    ASSERT_EQ(drawn.size(), 4);
    EXPECT_NE(drawn[0], "") << "the host drew the characters";
    EXPECT_EQ(games.report("guest")["shared"]["nextFloorCharacters"], drawn);
}

class CharacterChoiceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier", {.hostLan = 0});
        other = spawnAgent("Gangbanger", at(3));
        other->objectMult->firstCharacter = "Gangbanger";
    }

    Ref<Agent> player;
    Ref<Agent> other;
};

TEST_F(CharacterChoiceTest, ABuiltInChoiceRebuildsAnotherPlayersAgentButNeverPlayerOne) {
    other->objectMult->OnRpcCharacterSelected("Doctor", true, "");
    EXPECT_EQ(other->agentName(), "Doctor");
    EXPECT_EQ(other->agentRealName, gc->nameDB->GetName("Doctor", "Agent"));
    EXPECT_TRUE(other->canHaveSuperSpecialAbility);
    EXPECT_FALSE(other->justStartedGameClient);

    other->objectMult->OnRpcCharacterSelected("", false, "");
    EXPECT_EQ(other->agentName(), "Gangbanger") << "a withdrawn choice brings the first character back";

    player->objectMult->OnRpcCharacterSelected("Doctor", false, "");
    EXPECT_EQ(player->agentName(), "Soldier");
}

TEST_F(CharacterChoiceTest, TheServerRecordsAChoiceAndAFirstSelectionLeavesTheNextCharacter) {
    NetworkManagerB& manager = *gc->networkManagerB;
    const int index = player->playerColor() - 1;
    player->multNextCharacter = "";
    player->objectMult->OnCmdCharacterSelectedInitial("Hacker", true);
    EXPECT_EQ(manager.nextCharacter[index], "Hacker");
    EXPECT_TRUE(manager.nextCharacterSuperSpecial[index]);
    EXPECT_EQ(player->multNextCharacter, "");
    player->objectMult->OnCmdCharacterSelected("Thief", false);
    EXPECT_EQ(player->multNextCharacter, "Thief");
    EXPECT_EQ(manager.nextCharacter[index], "Thief");
    EXPECT_FALSE(manager.nextCharacterSuperSpecial[index]);
}

// The host's player goes out to the guests from the moment it is named, before its first frame sets it up: a guest that
// joins in between sets its copy up at once, so the form that the player plays is in it from then on. A thief's
// stronger form is still a thief and differs only in its kit, which a copy takes under the form it is told of.
TEST_F(CharacterChoiceTest, TheHostsPlayerIsNamedWithTheFormThatItPlays) {
    struct Row {
        const char* name;
        bool challenge;
        bool bigQuestDone;
        bool superSpecial;
    };
    const Row rows[] = {
        {"under the challenge, its big quest done", true, true, true},
        {"under the challenge, its big quest not done", true, false, false},
        {"without the challenge", false, true, false},
    };
    NetworkManagerB& manager = *gc->networkManagerB;
    manager.nextCharacter[0] = "Thief";
    manager.nextCharacterSuperSpecial[0] = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        *gc->challenges = row.challenge ? List<std::string>{"SuperSpecialCharacters"} : List<std::string>{};
        gc->unlocks->GetUnlock("Thief_BQ", "BigQuest")->unlocked = row.bigQuestDone;
        player->oma->setSuperSpecialAbility(false);
        gc->networkManagerUWP->nameHostPlayer(*player);
        EXPECT_EQ(player->agentName(), "Thief");
        EXPECT_EQ(player->oma->superSpecialAbility(), row.superSpecial);
    }
}

TEST_F(CharacterChoiceTest, ACustomChoiceBringsItsLooksAndStatsAndItsTraitsAFrameLater) {
    ObjectMult& hub = *other->objectMult;
    hub.OnRpcCharacterSelectedCustom("Custom", "<b>Zed</b>", "Normal", "Blue", "Mohawk", "Red", "None", "Pale", "Black",
                                     "Normal", "Green", "", true, {"Strong", ""}, std::nullopt, 3, 2, 1, 4, "");
    ASSERT_TRUE(other->customCharacterData);
    const SaveCharacterData& record = *other->customCharacterData;
    EXPECT_EQ(other->agentRealName, "bZed/b") << "a peer's name opens no tags";
    EXPECT_EQ(record.characterName, "bZed/b");
    EXPECT_EQ(record.hairType, "Mohawk");
    EXPECT_TRUE(record.exceededPoints);
    EXPECT_EQ(record.strength, 3);
    EXPECT_EQ(record.speed, 4);
    EXPECT_TRUE(record.specialAbility.empty());
    EXPECT_TRUE(record.items.empty());
    EXPECT_FALSE(other->statusEffects->hasTrait("Strong")) << "traits come one frame later";
    runFrames(2);
    EXPECT_TRUE(other->statusEffects->hasTrait("Strong"));
    EXPECT_EQ(record.traits, List<std::string>{"Strong"}) << "the empty name is skipped";
}

// A custom choice that reaches the host once a restart has begun, for a player whose entry the restart left empty,
// leaves that player's agent the whole character, which the restart carries to the next floor as it carries a timely
// choice; the body being left is not rebuilt. A late choice for an entry already filled changes nothing.
TEST_F(CharacterChoiceTest, ALateCustomChoiceDuringARestartKeepsTheWholeCharacterForTheNextFloor) {
    NetworkManagerB& manager = *gc->networkManagerB;
    const int index = player->playerColor() - 1;
    gc->loadLevel->restartingGame = true;
    manager.nextCharacter[index] = "";
    player->objectMult->OnCmdCharacterSelectedInitialCustom("Custom", "<b>Zed</b>", "Normal", "Blue", "Mohawk", "Red",
                                                            "Beard", "Pale", "Black", "Normal", "Green", "HatBlue",
                                                            true, {"Strong", "", "Strong"}, 3, 2, 1, 4, "Quest");
    EXPECT_EQ(manager.nextCharacter[index], "Custom");
    ASSERT_TRUE(player->customCharacterData) << "the name came without its character";
    const Shared<SaveCharacterData> kept = player->customCharacterData;
    EXPECT_EQ(kept->characterName, "bZed/b");
    EXPECT_EQ(kept->bodyColorName, "Blue");
    EXPECT_EQ(kept->hairType, "Mohawk");
    EXPECT_EQ(kept->facialHair, "Beard");
    EXPECT_EQ(kept->eyesColorName, "Green");
    EXPECT_EQ(kept->startingHeadPiece, "HatBlue");
    EXPECT_TRUE(kept->exceededPoints);
    EXPECT_EQ((List<int>{kept->strength, kept->endurance, kept->accuracy, kept->speed}), (List<int>{3, 2, 1, 4}));
    EXPECT_EQ(kept->bigQuest, "Quest");
    EXPECT_EQ(kept->traits, List<std::string>{"Strong"}) << "at once, each trait once, the empty name skipped";
    EXPECT_EQ(player->agentName(), "Soldier");

    player->objectMult->OnCmdCharacterSelectedCustom("Custom", "Ivy", "Normal", "Red", "Bald", "Red", "None", "Pale",
                                                     "Black", "Normal", "Green", "", false, {"Quick"}, std::nullopt, 1,
                                                     1, 1, 1, "");
    EXPECT_EQ(player->customCharacterData, kept);
    EXPECT_EQ(kept->characterName, "bZed/b");
    gc->loadLevel->restartingGame = false;
}

// The restart to the home base takes such a late custom character along with the others, whether the choice comes
// after the restart has taken the characters that it takes there, as the screen goes dark, or before. A guest's player
// is built anew in the home base from what was taken. The second restart sets off from the home base.
TEST_F(CharacterChoiceTest, TheRestartToTheHomeBaseTakesALateCustomChoiceAlong) {
    for (const bool afterTheRecordsWereRead : {true, false}) {
        SCOPED_TRACE(afterTheRecordsWereRead);
        gc->sessionDataBig->nextLevelType = "";
        gc->loadLevel->RestartGame(0);
        if (afterTheRecordsWereRead) {
            ASSERT_TRUE(runUntil([] { return gc->sessionDataBig->nextLevelType == "HomeBase"; }, 30s));
        }
        // A player whose body had no character yet, as a guest's whose first choice is still on its way.
        gc->networkManagerB->nextCharacter[player->playerColor() - 1] = "";
        player->objectMult->OnCmdCharacterSelectedInitialCustom("Custom", "Zed", "Normal", "Blue", "Mohawk", "Red",
                                                                "None", "Pale", "Black", "Normal", "Green", "", false,
                                                                {"Strong"}, 3, 2, 1, 4, "");
        const Shared<SaveCharacterData> kept = player->customCharacterData;
        ASSERT_TRUE(kept);
        const int number = player->isPlayer;
        EXPECT_TRUE(runUntil([&] { return gc->sessionDataBig->homeBaseCustomCharacter[number] == kept; }, 30s));
        ASSERT_TRUE(runUntil([] { return levelIsPlayable() && gc->levelType == "HomeBase"; }, 60s));
        player = gc->playerAgent;
    }
}

TEST_F(CharacterChoiceTest, ACustomCharacterOverTheLimitIsToldToEveryPeerOnAFloor) {
    EXPECT_FALSE(gc->sessionData->charactersExceed);
    player->objectMult->OnRpcCharacterSelectedCustom("Custom", "Zed", "Normal", "Blue", "Mohawk", "Red", "None", "Pale",
                                                     "Black", "Normal", "Green", "", true, {}, std::nullopt, 3, 2, 1, 4,
                                                     "");
    EXPECT_EQ(player->agentName(), "Soldier") << "player 1 keeps its body";
    EXPECT_EQ(player->agentRealName, "Zed");
    EXPECT_TRUE(runUntil([] { return gc->sessionData->charactersExceed; }, 2s))
        << "the server's check tells every peer, its own client too";
}

TEST_F(CharacterChoiceTest, AHomeBaseCharacterSelectIsForcedOpenOnEveryPeerButTheOneWhoBackedOut) {
    player->objectMult->OnRpcForceShowCharacterSelect();
    EXPECT_TRUE(runUntil([] { return gc->mainGUI->openedCharacterSelect; }, 2s));
    gc->serverPlayer = false;
    player->objectMult->OnRpcForceHideCharacterSelect();
    EXPECT_TRUE(gc->mainGUI->openedCharacterSelect) << "player 1 backed out and closed it already";
    gc->serverPlayer = true;
    other->objectMult->OnRpcForceHideCharacterSelect();
    EXPECT_TRUE(gc->mainGUI->openedCharacterSelect) << "the server closes nothing";
}

}  // namespace
}  // namespace gorvanth
