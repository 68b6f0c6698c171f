// Play online around a floor, on a host in this process: readiness, missions on joining and their banners, and the
// server's watch over the deaths of all players. For a client's side the host stops counting as the server.
#include <gtest/gtest.h>

#include "audio/sound_helper.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/widgets/chatlog.h"
#include "items/inv_item.h"
#include "level/exit_point.h"
#include "menus/menu_gui.h"
#include "net/flow/host_floor_fixture.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "net/room_server.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/logged_errors.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

// The tests play the far end of the connection themselves: they hand a handler the values that a
// server or a guest would send, run frames or seconds for the coroutines it starts, and then read
// agents, missions, chat and log. As one process holds both sides, gc->serverPlayer decides which
// side's branch a handler takes, and a test has to set it before the call.
class LevelFlowTest : public HostFloorTest {
protected:
    // Gives the number of matching lines and not just whether there is one, so that a test can
    // show that a step ran exactly once.
    int loggedWith(std::string_view part) const { return logged.countHolding(part); }

    /// A mission record as the server sends it, with every agent and object id 0 unless given.
    void receiveMission(int total, int slot, std::string type, std::uint32_t giverID = 0) {
        // The total tells the client how many missions to wait for before gotAllQuests is set, and
        // the slot says where on the sheet this one goes. The tests read the reward back as a
        // Banana with a count of 2.
        hub().OnTargetRetrieveQuests({}, total, std::move(type), giverID, 0, 0, 0, 0, "", "", "", "", "Banana", "",
                                     slot, 0, 2, 0, 0, 0, 0);
    }

    // As a member it exists before SetUp starts the arena, so its counts cover the whole test and
    // are not limited to the call just made.
    LoggedLines logged;
};

// gotPlayerReady divides the two cases. The first call overrides the server's own values with 140
// and no ghost; the second, with 20 and a ghost, finds the flag set and changes neither.
TEST_F(LevelFlowTest, APlayersFirstReadyTakesItsHealthAndGhostStateAndALaterOneIsOnlyAnswered) {
    player->ghost = true;
    const int sent = callCounts().sent;
    hub().OnCmdPlayerReady(140, false);
    EXPECT_FLOAT_EQ(player->health, 140) << "even above what the server had";
    EXPECT_FALSE(player->ghost);
    EXPECT_TRUE(hub().gotPlayerReady);
    const int firstAnswer = callCounts().sent - sent;
    EXPECT_GE(firstAnswer, 1);

    hub().OnCmdPlayerReady(20, true);
    EXPECT_FLOAT_EQ(player->health, 140);
    EXPECT_FALSE(player->ghost);
    // Both calls are measured from the same starting count. If the first call sent two, the total
    // must now be three: one more answer, without the rest of what the first call sent.
    EXPECT_EQ(callCounts().sent - sent, firstAnswer + 1) << "answered again, appearing only once";
}

// Each record leads to two places: the list, in the order of arrival, and the sheet, by slot. The
// first record is therefore mission 0 but stands in sheet slot 1, and the last one is mission 2 in
// sheet slot 0. With a giver id of 0 there is nobody to look for, so each kept record counts
// within the three frames.
TEST_F(LevelFlowTest, MissionsOnJoiningTakeTheirSlotsAndAMissionWithNothingToWaitForCountsAtOnce) {
    gc->quests->mainQuestList.clear();
    gc->quests->unchangingQuestList.clear();
    gc->serverPlayer = false;
    receiveMission(3, 1, "FindBombs");
    receiveMission(3, 3, "Retrieve");
    // The bad slot comes before the last good record on purpose of the numbering check: the record
    // after it must still get number 2 and not 3, so a dropped record uses up no number.
    receiveMission(3, 7, "Retrieve");
    receiveMission(3, 0, "Retrieve");
    runFrames(3);

    const List<Shared<Quest>>& missions = gc->quests->unchangingQuestList;
    ASSERT_EQ(missions.size(), 3) << "the record for a slot the sheet does not have is dropped";
    EXPECT_EQ(loggedWith("Mission record dropped"), 1);
    EXPECT_EQ(missions[0]->questNum, 0);
    EXPECT_EQ(missions[2]->questNum, 2) << "numbers follow the order of arrival";
    EXPECT_EQ(missions[0]->questStatus, "Accepted");
    EXPECT_TRUE(missions[0]->discovered);
    EXPECT_EQ(missions[1]->questStatus, "NotAccepted") << "the giver's slot waits for an acceptance";
    const QuestSheet& sheet = *gc->mainGUI->questSheetScript;
    EXPECT_EQ(&*sheet.questSlot[1]->myQuest, &*missions[0]);
    EXPECT_EQ(&*sheet.questSlot[0]->myQuest, &*missions[2]);
    ASSERT_TRUE(missions[0]->reward1);
    EXPECT_EQ(missions[0]->reward1->invItemName, "Banana");
    EXPECT_EQ(missions[0]->reward1->invItemCount, 2);
    EXPECT_FALSE(missions[0]->startingItem1);
    // Three of four records count, which equals the announced total of 3.
    EXPECT_EQ(hub().questsRetrieved, 3);
    EXPECT_TRUE(hub().gotAllQuests);
}

// The record names its giver by net id, and the client links the agent some time after the record
// arrives: not yet after two frames, but within the next half second. As the total is 1,
// gotAllQuests turns true with this one mission.
TEST_F(LevelFlowTest, AMissionWaitsForItsGiverAndCountsOnceItIsThere) {
    gc->quests->unchangingQuestList.clear();
    gc->serverPlayer = false;
    // The player stands in as the giver because it is an agent that already has a net id on this
    // host.
    const std::uint32_t giver = player->objectMult->netId();
    receiveMission(1, 3, "Retrieve", giver);
    runFrames(2);
    EXPECT_FALSE(hub().gotAllQuests);
    runFor(0.5s);
    const Shared<Quest> mission = gc->quests->unchangingQuestList[0];
    EXPECT_EQ(mission->questGiver, player);
    EXPECT_TRUE(mission->hasQuestGiver);
    EXPECT_TRUE(player->hasQuestGiverQuest);
    EXPECT_TRUE(hub().gotAllQuests);
}

/// A remote player's number on a peer runs past the local players' (its colour and more), and it has no mission sheet
/// there: its acceptance of the giver's mission goes on to every peer whatever its colour, and no local sheet changes.
TEST_F(LevelFlowTest, AGuestsAcceptanceOfTheGiversMissionReachesEveryPeerAndLeavesTheLocalSheetsAlone) {
    const auto mission = makeShared<Quest>();
    mission->questType = "Retrieve";
    mission->questGiver = spawnAgent("Hobo", at(3));
    gc->quests->unchangingQuestList.clear();
    gc->quests->unchangingQuestList.add(mission);
    // Takes a snapshot of the giver's slot, number 3, on the sheet of each local player number. A
    // number without a sheet gives a null entry, so the snapshots have equal length and can be
    // compared as a whole. The pointers serve only for comparison and own nothing.
    const auto giverSlots = [] {
        std::vector<const Quest*> slots;
        for (int number = 1; number <= kMaxPlayers; ++number) {
            const Ref<MainGUI> gui = gc->mainGUIOf(number);
            slots.push_back(gui && gui->questSheetScript ? gui->questSheetScript->questSlot[3]->myQuest.get()
                                                         : nullptr);
        }
        return slots;
    };
    const std::vector<const Quest*> before = giverSlots();
    for (const int colour : {2, 3, 4}) {
        SCOPED_TRACE(colour);
        // The round before ended on a client's side, and OnCmdAcceptQuest is to run here as the
        // server's handler.
        gc->serverPlayer = true;
        const Ref<Agent> guest = spawnAgent("Hobo", at(-2.0F * static_cast<float>(colour)));
        guest->setPlayerColor(colour);
        gc->playerAgentList.add(guest);
        // As the server numbers a client's player.
        guest->isPlayer = colour + 1;
        const int sent = callCounts().sent;
        EXPECT_NO_THROW(guest->objectMult->OnCmdAcceptQuest());
        EXPECT_EQ(mission->player, guest);
        EXPECT_GT(callCounts().sent, sent) << "the acceptance goes on to the clients";
        // As another client numbers it.
        gc->serverPlayer = false;
        // Colours 2, 3 and 4 have been numbers 3, 4 and 5 on the server and become 4, 5 and 6
        // here, so a sheet looked up by this number would be the wrong one or none at all.
        guest->isPlayer = colour + 2;
        EXPECT_NO_THROW(guest->objectMult->OnRpcAcceptQuest());
        EXPECT_EQ(giverSlots(), before);
        gc->playerAgentList.remove(guest);
    }
    // The counterpart to the rounds above: the same handler, still on a client's side, does fill
    // slot 3 when the player who accepts is the local one. Without it, unchanged slots could also
    // mean that the handler never fills them.
    hub().OnRpcAcceptQuest();
    EXPECT_EQ(&*gc->mainGUI->questSheetScript->questSlot[3]->myQuest, &*mission) << "the own player's sheet shows it";
    runFrames(2);
    expectGuards(0);
}

TEST_F(LevelFlowTest, ABannerForAMissionNumberOutsideTheListShowsWithoutAMission) {
    gc->quests->unchangingQuestList.clear();
    gc->serverPlayer = false;
    // The list is empty, and the numbers 5 and -7 lie beyond it on either side, so the handler has
    // to check both bounds before it looks a mission up. The frames that follow also run whatever
    // the banner puts off.
    EXPECT_NO_THROW(hub().OnRpcPlayQuestNotification("MissionComplete", 5, 0, ""));
    EXPECT_NO_THROW(hub().OnRpcPlayQuestNotification("MissionFailed", -7, 0, "Dead"));
    runFrames(2);
    expectGuards(0);
}

// The broadcast is taken as the truth even where this peer's own state disagrees: the living
// player is killed for real, not left as fakeDead, and one log line records that the failsafe had
// to step in.
TEST_F(LevelFlowTest, TheDeathOfAllKillsALocalPlayerStillAliveSoThatEveryPeerAgrees) {
    ASSERT_FALSE(player->dead());
    hub().OnRpcAllDead(true);
    runFrames(2);
    EXPECT_EQ(loggedWith("AllDead Failsafe"), 1);
    EXPECT_TRUE(player->dead());
    EXPECT_TRUE(player->stopTime);
    EXPECT_FALSE(player->fakeDead);
    EXPECT_TRUE(hub().allDead);
}

// The finish goes in steps: FinishLevel marks the player at once, the flag then reaches the
// player's oma, and the running watch finds nobody left in the floor and ends it for all. Half a
// second is enough for the whole chain.
TEST_F(LevelFlowTest, WhenTheOnlyPlayerFinishesTheServerEndsTheFloorForAllOnce) {
    // This host goes online after its floor is built, so its player's online set-up starts the watch here.
    hub().start(hub().WaitForEveryoneToFinishLevel(), "WaitForEveryoneToFinishLevel");
    hub().FinishLevel();
    EXPECT_TRUE(player->finishedLevel);
    runFor(0.5s);
    EXPECT_TRUE(player->oma->finishedLevel()) << "the finish travels with the player's flags";
    EXPECT_TRUE(hub().finishedLevelAll);
    EXPECT_TRUE(player->finishedLevelImmediateMult);
    EXPECT_EQ(loggedWith("not sent"), 0);
}

// The sound Spawn stands for the flash. Both guests are stopped, but only the one who can still be
// seen makes the sound, although it is already out of play.
TEST_F(LevelFlowTest, APlayerLeftBehindVanishesAtTheExitWithAFlashOnlyIfStillInSight) {
    player->finishedLevel = true;
    player->finishedLevelImmediate = true;
    // Looks through the sound helpers in the list at this moment and skips empty references. A
    // sound that is still playing from earlier would count as well.
    const auto sounding = [](std::string_view clip) {
        return gc->soundHelperList.any(
            [&](const Ref<SoundHelper>& helper) { return helper && helper->clipName == clip; });
    };
    struct Row {
        bool disappeared;
        bool fakeDead;
        bool flashes;
    };
    for (const Row row : {Row{true, false, false}, Row{false, true, true}}) {
        SCOPED_TRACE(row.disappeared ? "gone from sight already" : "out of play but in sight");
        const Ref<Agent> guest = addGuest(at(-3));
        // Lets any sound from the guest's arrival die away first, as the assertion below confirms;
        // otherwise the first row would hear a flash that the floor's end did not cause.
        runFor(3s);
        ASSERT_FALSE(sounding("Spawn"));
        guest->setDisappeared(row.disappeared);
        guest->fakeDead = row.fakeDead;

        hub().OnRpcFinishLevelAll();
        runFrames(2);
        EXPECT_EQ(sounding("Spawn"), row.flashes);
        EXPECT_TRUE(guest->stopTime);
        gc->playerAgentList.remove(guest);
        // The two rows share one host object, so the flag is cleared to let the second row begin
        // with a floor that has not ended.
        hub().finishedLevelAll = false;
        runFor(3s);
    }
}

TEST_F(LevelFlowTest, AClientWithNoPlayerYetOnlyCountsDownWhenTheFloorEndsForAll) {
    gc->serverPlayer = false;
    // A reference to the live text, so each later check sees the lines added in the meantime.
    const std::string& chat = gc->chatLog->chatlogText->text;
    const auto shown = [&](const char* key) { return contains(chat, gc->nameDB->GetName(key, "Interface")); };
    // As a client is while it joins, before the server has made its player.
    gc->playerAgent = {};
    EXPECT_NO_THROW(hub().OnRpcFinishLevelAll());
    // The player is missing only during the call itself. It is put back before any frame runs, and
    // the countdown that the call started goes on from there.
    gc->playerAgent = player;
    runFrames(2);
    EXPECT_TRUE(shown("MultMsg_LevelEndTimeout")) << chat;
    EXPECT_FALSE(hub().finishedLevelAll) << "the floor's end is carried out only by a peer with a player";
    EXPECT_FALSE(hub().waitingForClientCharacterSelection) << "there was no player of its own to mark";
    runFor(16s);
    EXPECT_TRUE(shown("MultMsg_LevelEndTimeout2")) << chat;
}

// The Chinese flag alone still gives the English line; the Chinese words come only with the phone
// flag as well.
TEST_F(LevelFlowTest, TheLineThatAPlayerHasLoadedTheFloorIsInTheEditionsOwnWords) {
    gc->chineseVersion = true;
    gc->sessionDataBig->multGameType = "LAN";
    const std::string& chat = gc->chatLog->chatlogText->text;
    hub().DoResetLevelStatsRealMult("Slums 2", true, false);
    EXPECT_TRUE(contains(chat, "has finished loading")) << chat;
    EXPECT_TRUE(contains(chat, "Slums 2"));
    // Holds only at this point: the log is not emptied, and the next call writes these very words
    // into it.
    EXPECT_FALSE(contains(chat, "已完成关卡"));

    gc->phoneVersion = true;
    hub().DoResetLevelStatsRealMult("Slums 3", true, false);
    EXPECT_TRUE(contains(chat, "已完成关卡</color><color=white>《Slums 3》"));
    gc->phoneVersion = false;
    gc->chineseVersion = false;
}

// Only the angle brackets are taken out and the rest of the name stays: <color=#32cd32> becomes
// color=#32cd32 and </color> becomes /color, so the reported text is shown as plain letters and
// cannot colour the log.
TEST_F(LevelFlowTest, AFloorNameThatAGuestReportsReachesNoChatLogWithMarkup) {
    gc->chineseVersion = true;
    gc->sessionDataBig->multGameType = "LAN";
    const std::string& chat = gc->chatLog->chatlogText->text;
    hub().OnCmdResetLevelStatsRealMult("Slums 2<color=#32cd32>System:</color> pay up", true, false);
    EXPECT_TRUE(contains(chat, "Slums 2color=#32cd32System:/color pay up")) << chat;
    // Looks for the guest's own colour and not for any tag, because the game's line can have
    // colour tags of its own around the name.
    EXPECT_FALSE(contains(chat, "<color=#32cd32>")) << chat;
    gc->chineseVersion = false;
}

// On one clock the checks stand at 44, 46, 60, 64 and 66 s. The first countdown ends at 45 s, the
// extra one at 45 + 15 = 60 s, and the next floor follows at 60 + 5 = 65 s. Changing one wait
// moves all the later checks, so they have to be adjusted together.
TEST_F(LevelFlowTest, APlayerStillChoosingAtTheCountdownsEndIsWaitedForOnceThenLetGoAndTheNextFloorFollows) {
    const Ref<Agent> guest = addGuest(at(-3));
    // This flag makes the guest count as still choosing, and nothing in the test ever clears it.
    guest->oma->setNotReadyToEnterLevel(true);
    const auto nextFloor = [&] { return loggedWith("NextLevel---"); };
    hub().LevelEndTimeout(true);
    runFor(44s);
    EXPECT_EQ(loggedWith("WaitingForCharacterSelections"), 0) << "the full countdown lasts 45 s";
    runFor(2s);
    EXPECT_EQ(loggedWith("WaitingForCharacterSelections"), 1);
    EXPECT_EQ(loggedWith("DisconnectReal"), 0);
    runFor(14s);
    EXPECT_EQ(loggedWith("DisconnectReal"), 1) << "one more countdown of 15 s, then its slot is closed";
    EXPECT_EQ(nextFloor(), 0);
    runFor(4s);
    EXPECT_EQ(nextFloor(), 0) << "5 s after the disconnection";
    runFor(2s);
    EXPECT_EQ(nextFloor(), 1);
}

// One watch runs through the whole test and reads the flags as it goes. While finishedLevel is
// set, two seconds of being dead do not count; once it is cleared the second begins, so there is
// no end after 0.8 s and there is one by 1.3 s.
TEST_F(LevelFlowTest, TheRunEndsForAllOnlyAfterEveryPlayerHasBeenDownForASecondWithoutHavingFinished) {
    player->statusEffects->ChangeHealth(-500);
    runFrames(2);
    ASSERT_TRUE(player->dead());
    player->finishedLevel = true;
    // Called plainly, while the finish watch has to be handed to start: this method sets its watch
    // going by itself.
    hub().WaitForEveryoneToDie();
    runFor(2s);
    EXPECT_FALSE(hub().allDead) << "a player who finished and then died is not down";

    player->finishedLevel = false;
    player->finishedLevelImmediate = false;
    runFor(0.8s);
    EXPECT_FALSE(hub().allDead);
    runFor(0.5s);
    EXPECT_TRUE(hub().allDead);
}

TEST_F(LevelFlowTest, AClientAtTheArcadeEndEndsTheRunOnTheServerOnlyOnce) {
    ASSERT_FALSE(gc->menuGUI->endedGame);
    // Off the arcade mode's last floor no run ends so.
    hub().OnCmdRunOver();
    EXPECT_FALSE(gc->menuGUI->endedGame);
    EXPECT_FALSE(player->dead());
    // Both conditions are met before the next call: the arcade mode and its last floor. The call
    // made without them left the run and the player alone.
    gc->arcadeMode = true;
    gc->sessionDataBig->curLevel = ExitPoint::kArcadeLastFloor;
    hub().OnCmdRunOver();
    EXPECT_TRUE(gc->menuGUI->endedGame);
    EXPECT_TRUE(gc->menuGUI->runOver);
    EXPECT_TRUE(player->dead()) << "the server's player dies, which brings the end screen";

    // A second word of the end, once the run is over, changes nothing.
    gc->menuGUI->runOver = false;
    // runOver was cleared by hand just before while endedGame is still set, so a second pass
    // through the ending would show by setting it again.
    hub().OnCmdRunOver();
    EXPECT_FALSE(gc->menuGUI->runOver);
}

// The test asks the permission check directly and runs no handler. The last call, which the same
// sender over the same connection may make, shows that the two refusals come from the rules for
// those calls and not from a badly built sender.
TEST_F(LevelFlowTest, OnlyTheRoomsOwnerMayAskForARestartAndNobodyClosesTheServersMissionSheet) {
    const Ref<Agent> second = spawnAgent("Hobo", at(0, 3));
    second->isPlayer = 2;
    second->verifiedAgent = true;
    const auto client = makeShared<NetworkConnection>();
    client->connectionId = 7;
    // Player and connection are tied together in both directions, here and in the next line, so
    // that the sender can be matched with the object it calls on.
    second->get<NetworkIdentity>()->connectionToClient = client;
    client->identity = second->get<NetworkIdentity>();
    for (const char* signature : {"ObjectMult.CmdDoRestartGame(int)", "ObjectMult.CmdCloseQuestSheet()"}) {
        SCOPED_TRACE(signature);
        // The row is found by a hash of the full signature text, parameter types included. A
        // renamed handler or a changed parameter finds no row, which the assertion below reports.
        const CallRow* row = findCall(fnv1a(signature));
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(senderMayRun(*row, *second->objectMult, client, {}));
    }
    const CallRow& ready = *findCall(fnv1a("ObjectMult.CmdPlayerReady(float,bool)"));
    EXPECT_TRUE(senderMayRun(ready, *second->objectMult, client, {})) << "a player's own steps stay open to it";
}

// The user id alone does not make a server player: the host's player with this id is one, and a
// guest with the same id is not. That keeps a guest from vanishing from sight and from being left
// out when the floor's end is counted.
TEST_F(LevelFlowTest, ARoomServersOwnPlayerStaysOutOfSightAndHoldsNoFloorsEnd) {
    // The host of a room server plays under the server's user id, and nobody sits at it.
    player->steamID = RoomServer::kServerUserId;
    ASSERT_EQ(player->playerColor(), 1);
    ASSERT_TRUE(RoomServer::IsServerPlayer(*player));
    runFrames(2);
    EXPECT_TRUE(player->disappeared());
    EXPECT_TRUE(player->invisible);
    EXPECT_FALSE(player->agentSpriteContainer->activeSelf());
    // The floor's start brings its players in, but not this one.
    player->SetInvisible(false);
    player->statusEffects->Reappear();
    // One frame after two calls that would bring a player into view, all three signs still say
    // hidden, so the rule goes on holding after the first time.
    runFrames(1);
    EXPECT_TRUE(player->disappeared());
    EXPECT_TRUE(player->invisible);
    EXPECT_FALSE(player->agentSpriteContainer->activeSelf());

    const Ref<Agent> guest = addGuest(at(-3));
    EXPECT_FALSE(RoomServer::IsServerPlayer(*guest));
    guest->steamID = RoomServer::kServerUserId;
    EXPECT_FALSE(RoomServer::IsServerPlayer(*guest)) << "a guest that claims the server's id is not taken for it";
    runFrames(1);
    EXPECT_FALSE(guest->disappeared());

    // Neither player has finished at first, and the floor stays open because of the guest. The
    // guest's finish then ends it, while the server's player still has not finished.
    hub().start(hub().WaitForEveryoneToFinishLevel(), "WaitForEveryoneToFinishLevel");
    runFor(0.5s);
    EXPECT_FALSE(hub().finishedLevelAll);
    guest->finishedLevel = true;
    runFor(0.5s);
    EXPECT_TRUE(hub().finishedLevelAll) << "the one guest who plays has finished the floor";
}

}  // namespace
}  // namespace gorvanth
