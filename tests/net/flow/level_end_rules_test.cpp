// The rarer turns of a floor's end online, on a host in this process: the death watch that starts its second again,
// ghosts at the death of all, continues, a restart asked for too early, the end-of-floor timer, a countdown held by a
// player who is choosing, the loading line and the giver's mission and markers. For a client's side the host stops
// counting as the server.
#include <gtest/gtest.h>

#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/widgets/chatlog.h"
#include "level/load_level.h"
#include "net/flow/host_floor_fixture.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "net/room_server.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/logged_errors.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

// The tests call the OnCmd and OnRpc handlers of the host's own player object directly and then
// run frames, so no guest process takes part and both ends of a call can be looked at in one
// place. A guest is an agent that addGuest puts into gc->playerAgentList, and the test that adds
// it takes it out again. The base class's TearDown sets only gc->serverPlayer back, so a test that
// switches any other global flag has to undo that itself.
class LevelEndRulesTest : public HostFloorTest {
protected:
    // Searches the whole chat text so far, so a line from an earlier step still counts. A check
    // that a line is absent means something only while nothing before it has written the same
    // text.
    static bool chatShows(std::string_view text) { return contains(gc->chatLog->chatlogText->text, text); }
    // Takes the expected words from the same name table as the game, so that the checks follow the
    // table and not a copy of its wording.
    static std::string interfaceText(const char* key) { return gc->nameDB->GetName(key, "Interface"); }
};

TEST_F(LevelEndRulesTest, TheDeathWatchCountsItsSecondAgainEachTimeAPlayerIsOnTheWayBack) {
    // The server's player is being brought back as it dies, so the watch that its set-up started sees it down only
    // once that ends.
    player->resurrect = true;
    player->statusEffects->ChangeHealth(-500);
    runFrames(2);
    ASSERT_TRUE(player->dead());
    ASSERT_TRUE(hub().waitingForEveryoneToDie);
    runFor(3s);
    ASSERT_FALSE(hub().allDead);
    // Down for less than the watch's second each time, with a check between that sees the player coming back: seven
    // seconds down in all, and the run goes on.
    for (int time = 0; time < 14; ++time) {
        player->resurrect = false;
        runFor(0.5s);
        player->resurrect = true;
        // This gap has to be long enough for one check of the watch to fall into it. If it slipped
        // between two checks, the watch would see one unbroken time down and end the run.
        runFor(0.15s);
    }
    EXPECT_FALSE(hub().allDead) << "the count began again at each check that saw the player coming back";
    player->resurrect = false;
    runFor(2s);
    EXPECT_TRUE(hub().allDead);
}

// Both rounds end with the ghost's time stopped; only the bursting depends on the argument, so
// gibbed must come out as the opposite of gaveUp.
TEST_F(LevelEndRulesTest, AtTheDeathOfAllAGhostBurstsUnlessSomeoneGaveUp) {
    for (const bool gaveUp : {true, false}) {
        SCOPED_TRACE(gaveUp ? "a player gave up" : "everyone died");
        const Ref<Agent> ghost = addGuest(at(-3));
        ghost->statusEffects->ChangeHealth(-500);
        runFrames(2);
        ghost->ghost = true;
        // Cleared by hand after the deadly blow, so that a true value later on comes from what
        // follows and not from the way the agent died.
        ghost->gibbed = false;
        hub().OnRpcAllDead(gaveUp);
        runFrames(2);
        EXPECT_EQ(ghost->gibbed, !gaveUp);
        EXPECT_TRUE(ghost->stopTime);
        gc->playerAgentList.remove(ghost);
    }
}

// The request is made once, while the count is unknown, and stays open: the answer goes out by
// itself within two frames of the count becoming 2. The value 1 that is then handed to the client
// side replaces that 2, which shows that the host does not skip its own broadcast here.
TEST_F(LevelEndRulesTest, TheHostHandsOutTheContinuesOnceItKnowsThemAndKeepsThemItselfToo) {
    QuestNotification& notification = *gc->questNotification;
    notification.setContinues = QuestNotification::kContinuesUnknown;
    // callCounts gives a running total, so each check compares with this starting value and not
    // with zero.
    const int sent = callCounts().sent;
    hub().OnCmdGetContinues();
    runFrames(5);
    EXPECT_EQ(callCounts().sent, sent) << "nothing goes out while the host's own count is unknown";
    notification.setContinues = 2;
    runFrames(2);
    EXPECT_GT(callCounts().sent, sent);
    hub().OnRpcGiveContinues(1);
    EXPECT_EQ(notification.setContinues, 1) << "the host's own client side stores the value as every peer does";

    // The steps that the host's loader has run already are not run again when their broadcasts come back.
    LoggedLines log;
    hub().OnRpcNextLevel();
    hub().OnRpcContinueGame();
    hub().OnRpcRestartGame(1);
    runFrames(2);
    EXPECT_FALSE(gc->loadLevel->restartingGame);
    EXPECT_FALSE(log.anyHolds("NextLevel"));
}

// The refusal is final. The guest gets its name back and a further second passes, which would give
// a request that had merely been put off the time to start.
TEST_F(LevelEndRulesTest, ARestartAskedForWhileAPlayerIsStillJoiningIsRefusedWithAWordAndNotKept) {
    const Ref<Agent> joining = addGuest(at(-3));
    runFrames(2);
    // The empty original name is what makes this guest count as still joining. It is cleared only
    // after two frames of ordinary life and filled in again further down.
    joining->agentOriginalName.clear();
    LoggedLines log;
    const int sent = callCounts().sent;
    hub().OnRpcDoRestartGame(0);
    // The line records that a restart was asked for, with the level code 0 from the call above,
    // and is written although the request is refused.
    EXPECT_TRUE(log.has("管理员申请加载关卡 levelCode = 0"));
    EXPECT_GT(callCounts().sent, sent) << "the word to wait goes out in the chat";
    runFrames(2);
    EXPECT_FALSE(gc->loadLevel->restartingGame);
    joining->agentOriginalName = "Hobo";
    runFor(1s);
    EXPECT_FALSE(gc->loadLevel->restartingGame) << "the refused request is not carried out later";
    const std::string word = interfaceText("MultMsg_WaitForJoiningPlayers");
    EXPECT_FALSE(contains(word, "E_"));
    // The word is a chat line, shown once the text check has answered, which it does in real time.
    EXPECT_TRUE(runFramesUntil([&] { return chatShows(word); }, wallClockLimit(30s))) << "in the desktop's own words";
    gc->playerAgentList.remove(joining);
}

// The watch reads the option while it runs: with the timer off it waits a full second without
// starting the timeout, and once the option is switched on it starts it within half a second, with
// no new call.
TEST_F(LevelEndRulesTest, TheFinishTimeoutStartsOnlyWithTheEndOfFloorTimerOn) {
    const Ref<Agent> straggler = addGuest(at(-3));
    player->finishedLevel = true;
    player->finishedLevelImmediate = true;
    gc->sessionDataBig->endLevelTimer = true;
    gc->serverPlayer = false;
    // The option is true beforehand and the call says false, so taking it over would show. The
    // same call is made again as the server, where it does change the value.
    hub().OnRpcTellServerEndLevelTimer(false);
    EXPECT_TRUE(gc->sessionDataBig->endLevelTimer) << "only the server takes the option";
    gc->serverPlayer = true;
    hub().OnRpcTellServerEndLevelTimer(false);
    ASSERT_FALSE(gc->sessionDataBig->endLevelTimer);

    hub().start(hub().WaitForEveryoneToFinishLevel(), "WaitForEveryoneToFinishLevel");
    runFor(1s);
    EXPECT_FALSE(hub().startedWaitForEveryoneToFinishLevelTimeout);
    gc->sessionDataBig->endLevelTimer = true;
    runFor(0.5s);
    EXPECT_TRUE(hub().startedWaitForEveryoneToFinishLevelTimeout);
    EXPECT_TRUE(chatShows(interfaceText("MultMsg_WaitForFinishTimeout2")));
    EXPECT_FALSE(hub().finishedLevelAll) << "the player still in the floor keeps it open";
    gc->playerAgentList.remove(straggler);
}

// The timer needs one finisher among those who play, and the server's own player is not counted as
// a straggler or as a finisher. The timeout then closes the floor over the head of the second
// guest, somewhere between 0.5 s and 31.5 s after the first one finished.
TEST_F(LevelEndRulesTest, ARoomsEndOfFloorTimerStartsWhenThePlayerInPlayFinishes) {
    // A room server plays under the server's user id with a player of its own that nobody sits at and that never
    // reaches the exit; the room's owner set the timer.
    player->steamID = RoomServer::kServerUserId;
    ASSERT_TRUE(RoomServer::IsServerPlayer(*player));
    const Ref<Agent> first = addGuest(at(-3));
    const Ref<Agent> straggler = addGuest(at(3));
    // addGuest gives its guest colour 2 each time, so the second guest is moved to colour 3 to
    // keep the two apart.
    straggler->setPlayerColor(3);
    gc->sessionDataBig->endLevelTimer = true;
    hub().start(hub().WaitForEveryoneToFinishLevel(), "WaitForEveryoneToFinishLevel");
    runFor(0.5s);
    EXPECT_FALSE(hub().startedWaitForEveryoneToFinishLevelTimeout) << "nobody has finished yet";
    first->finishedLevel = true;
    runFor(0.5s);
    EXPECT_TRUE(hub().startedWaitForEveryoneToFinishLevelTimeout);
    EXPECT_FALSE(hub().finishedLevelAll) << "the player still in the floor keeps it open";
    runFor(31s);
    EXPECT_TRUE(hub().finishedLevelAll) << "until the timer runs out";
    gc->playerAgentList.remove(first);
    gc->playerAgentList.remove(straggler);
}

// After 20 s the line is still missing. The choice starts a wait of five seconds: at 4.5 s nothing
// has moved, and at 5.5 s the line is there and the list of those who hold the countdown is empty.
TEST_F(LevelEndRulesTest, TheCountdownStandsStillWhileAPlayerChoosesAndGoesOnFiveSecondsAfterItsChoice) {
    const Ref<Agent> choosing = addGuest(at(-3));
    hub().pauseEndLevelCountdowns.add(choosing);
    hub().LevelEndTimeout(false);
    runFor(20s);
    EXPECT_FALSE(chatShows(interfaceText("MultMsg_LevelEndTimeout3")));
    // The coroutine runs on the choosing player's object, yet the list it empties is the one on
    // the host's object, where the countdown looks.
    choosing->objectMult->start(choosing->objectMult->DoPauseLevelEndCountdowns(), "DoPauseLevelEndCountdowns");
    runFor(4.5s);
    EXPECT_FALSE(chatShows(interfaceText("MultMsg_LevelEndTimeout3")));
    runFor(1s);
    EXPECT_TRUE(chatShows(interfaceText("MultMsg_LevelEndTimeout3")));
    EXPECT_TRUE(hub().pauseEndLevelCountdowns.empty());
    gc->playerAgentList.remove(choosing);
}

// The report carries the net id of the player it is about. With the own player's id nothing is
// applied, while the guest's id sets the guest's flag. The second half goes through the user ids:
// the line is left out only when the special id and the game type Online come together.
TEST_F(LevelEndRulesTest, ALoadingReportAboutTheOwnPlayerIsIgnoredAndTheServersHiddenUserHasNoLine) {
    const Ref<Agent> guest = addGuest(at(-3));
    gc->serverPlayer = false;
    hub().OnRpcResetLevelStatsRealMult2("Slums 2", true, true, player->objectMult->netId());
    EXPECT_FALSE(player->finishedLevelRealMult) << "the own player applied its values when it reported them";
    guest->objectMult->OnRpcResetLevelStatsRealMult2("Slums 2", true, true, guest->objectMult->netId());
    EXPECT_TRUE(guest->finishedLevelRealMult);

    // Both edition flags are needed for the form of the line that puts the floor's name in 《》.
    // They are switched off again at the end, as TearDown does not do it.
    gc->chineseVersion = true;
    gc->phoneVersion = true;
    struct Row {
        const char* gameType;
        std::uint64_t userId;
        bool line;
    };
    for (const Row row :
         {Row{"Online", 100000000000001ULL, false}, Row{"Online", 42, true}, Row{"LAN", 100000000000001ULL, true}}) {
        SCOPED_TRACE(row.gameType);
        // Each round reports the same floor name, so a line left from the round before would pass
        // for a new one.
        gc->chatLog->chatlogText->text.clear();
        gc->sessionDataBig->multGameType = row.gameType;
        guest->steamID = row.userId;
        guest->objectMult->DoResetLevelStatsRealMult("Slums 3", false, false);
        EXPECT_EQ(chatShows("《Slums 3》"), row.line) << gc->chatLog->chatlogText->text;
    }
    gc->chineseVersion = false;
    gc->phoneVersion = false;
    gc->playerAgentList.remove(guest);
}

TEST_F(LevelEndRulesTest, TheLaterGiversMissionIsTakenAndThePodiumAndSheetCountsKeepTheirBounds) {
    List<Shared<Quest>>& missions = gc->quests->unchangingQuestList;
    missions.clear();
    gc->quests->mainQuestList.clear();
    for (int i = 0; i < 2; ++i) {
        const auto mission = makeShared<Quest>();
        mission->questType = i == 0 ? "Retrieve" : "Deliver";
        mission->questGiver = spawnAgent("Hobo", at(3, static_cast<float>(i)));
        missions.add(mission);
    }
    const auto mayor = makeShared<Quest>();
    mayor->questType = "MayorQuest";
    gc->quests->mainQuestList.add(mayor);
    const Ref<Agent> guest = addGuest(at(-3));
    // On the server a client's player has its colour plus one as its number, so colour 2 becomes
    // 3.
    guest->isPlayer = 3;
    EXPECT_NO_THROW(guest->objectMult->OnCmdAcceptQuest());
    EXPECT_EQ(missions[1]->player, guest) << "the last mission with a giver";
    EXPECT_FALSE(missions[0]->player);

    gc->serverPlayer = false;
    EXPECT_NO_THROW(hub().OnRpcUpdateQuest("DestroyPodium"));
    EXPECT_EQ(mayor->triggerPoint, 3) << "also on a floor without a podium";
    hub().OnRpcUpdateQuest("Podium");
    EXPECT_EQ(mayor->triggerPoint, 3);

    gc->serverPlayer = true;
    // A reference to the live counter. A close without an open has to leave it at 0: at -1 the
    // next open would only bring it back to 0, and a sheet that is open would count as none.
    int& showing = gc->mainGUI->questSheetScript->clientsShowingQuestSheet;
    showing = 0;
    EXPECT_NO_THROW(hub().OnCmdCloseQuestSheet());
    EXPECT_EQ(showing, 0);
    hub().OnCmdOpenQuestSheet();
    hub().OnCmdCloseQuestSheet();
    EXPECT_EQ(showing, 0);
    gc->playerAgentList.remove(guest);
    missions.clear();
    gc->quests->mainQuestList.clear();
}

// The need is lifted to at least two and not lowered: 0 and 1 both become 2 in a single call,
// while 2 and 5 stay as they are. The objective named in the call must match the player's own, so
// the Assassin row changes neither the number nor the target.
TEST_F(LevelEndRulesTest, AFirefightersTargetRaisesTheNeedForAnArsonistOnlyUpToTwoAndOnlyForThatObjective) {
    const Ref<Agent> target = spawnAgent("Hobo", at(4));
    runFrames(2);
    gc->serverPlayer = false;
    struct Row {
        std::string bigQuest;
        int before;
        int after;
    };
    for (const Row& row : {Row{"Firefighter", 0, 2}, Row{"Firefighter", 1, 2}, Row{"Firefighter", 2, 2},
                           Row{"Firefighter", 5, 5}, Row{"Assassin", 0, 0}}) {
        SCOPED_TRACE(row.bigQuest + " " + std::to_string(row.before));
        player->bigQuest = row.bigQuest;
        player->needArsonist = row.before;
        // The rows share one target, and the last row expects it unmarked, which would fail with
        // the mark left by the Firefighter rows.
        target->isBigQuestObject = false;
        hub().OnRpcCreateBigQuestMarker(target->objectMult->netId(), "Firefighter", false);
        EXPECT_EQ(player->needArsonist, row.after);
        EXPECT_EQ(target->isBigQuestObject, row.bigQuest == "Firefighter");
    }
}

}  // namespace
}  // namespace gorvanth
