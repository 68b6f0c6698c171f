// The agent hub on a host in this process: its channels, its pass each frame, its connection notices and skins,
// and the sender classes of its commands.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "hud/widgets/chatlog.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/characters/save_character_data.h"
#include "net/multi_play_manager.h"
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "net/room_server.h"
#include "progression/stats.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

/// A host in this process, its player, and a cop of the floor.
class HubTest : public GameTest {
protected:
    // Starts the host with its player first and lets two frames pass before the cop is spawned, so
    // the cop joins a floor that is already running. Tests that play the part of a client do so by
    // clearing gc->serverPlayer for a few lines and setting it back; there is no second process.
    void SetUp() override {
        player = startInArena("Soldier", {.hostLan = 0});
        runFrames(2);
        cop = spawnAgent("Cop", at(3));
    }

    // Gives the cop's hub and no other. A test on another agent's channels has to go through that
    // agent's own objectMult.
    ObjectMult& hub() const { return *cop->objectMult; }

    // Two records made here differ in the character's name alone: strength and traits are the
    // same. A test that must tell one record from another therefore compares addresses, not
    // contents.
    static Shared<SaveCharacterData> customRecord(std::string name) {
        const auto data = makeShared<SaveCharacterData>();
        data->characterName = std::move(name);
        data->strength = 3;
        data->traits = {"Strong"};
        return data;
    }

    Ref<Agent> player;
    Ref<Agent> cop;
};

// Indexes 0 and 1 set the two charging flags, 2 trips, 4 knocks out, and 3 with false ends the
// stay in a hole. The index travels as a byte, so 255 is the largest value that can arrive, and it
// must be passed over like the unused 5.
TEST_F(HubTest, EachFlagIndexSetsItsOwnStateAndTheRestDoNothing) {
    ObjectMult& channel = hub();
    channel.SetBool(0, true);
    channel.SetBool(1, true);
    EXPECT_TRUE(channel.chargingSpecialLunge);
    EXPECT_TRUE(channel.chargingSpecialCharge);
    channel.SetBool(2, true);
    EXPECT_TRUE(cop->tripped());
    channel.SetBool(4, true);
    EXPECT_TRUE(cop->knockedOut());
    // The shadow is hidden by hand first, so that the check below can pass only if index 3
    // switched it back on.
    cop->agentHitboxScript->shadowGO->setActive(false);
    channel.SetBool(3, false);
    EXPECT_TRUE(cop->agentHitboxScript->shadowGO->activeSelf()) << "out of the hole, the shadow comes back";
    // Both unused indexes carry false. Had one of them been routed to a known flag, it would have
    // cleared the lunge or the knock-out that the last two checks still expect.
    channel.SetBool(5, false);
    channel.SetBool(255, false);
    EXPECT_TRUE(channel.chargingSpecialLunge);
    EXPECT_TRUE(cop->knockedOut());
}

// A look is stored as a number, and the name on the body is what that number converts back to. A
// name with a code survives the trip unchanged; one without a code comes out as the name of code
// 0.
TEST_F(HubTest, ALookArrivesAsItsCodeAndTakesTheNameThatTheCodeReadsBackAs) {
    ObjectMult& channel = hub();
    AgentHitbox& body = *cop->agentHitboxScript;
    // One call on index 1 sets the hair and the facial hair together, both the name and the colour
    // itself, so the two cannot drift apart.
    channel.SetString(1, "Red");
    EXPECT_EQ(body.hairColorName, "Red");
    EXPECT_EQ(body.facialHairColorName, "Red");
    EXPECT_EQ(body.facialHairColor, body.hairColor);

    // The unknown colour falls to code 0, and the body then carries the name of code 0. The text
    // "NoSuchColour" itself is not kept.
    channel.SetString(0, "NoSuchColour");
    EXPECT_EQ(cop->oma->skinColor(), 0);
    EXPECT_EQ(body.skinColorName, ObjectMultAgent::convertIntToColor(0));

    struct Row {
        const char* facialHair;
        bool shown;
    };
    // Both facial hair sprites, facialHair and facialHairWB, have to switch together. An unknown
    // beard is treated like "None" and hides them; it does not leave the previous "Beard" showing.
    for (const Row row : {Row{"None", false}, Row{"Beard", true}, Row{"NoSuchBeard", false}}) {
        SCOPED_TRACE(row.facialHair);
        channel.SetString(3, row.facialHair);
        EXPECT_EQ(body.facialHair->node()->activeSelf(), row.shown);
        EXPECT_EQ(body.facialHairWB->node()->activeSelf(), row.shown);
    }
}

TEST_F(HubTest, TheCustomIndexesOfAnAgentWithoutARecordLeaveTheRecordOutAndStillGiveTheHeadPiece) {
    // The rest of the test rests on the cop having no record, so it stops here if spawning ever
    // starts to give it one.
    ASSERT_FALSE(cop->customCharacterData);
    ObjectMult& channel = hub();
    // Indexes 7 and 4 would write into the record. With none there, the call has to return
    // quietly, while index 10 still sets the agent's real name and index 9 still sets the starting
    // head piece.
    EXPECT_NO_THROW(channel.SetString(7, "Eyes2"));
    EXPECT_NO_THROW(channel.SetString(4, "Blue"));
    EXPECT_NO_THROW(channel.SetString(10, "Zed"));
    EXPECT_EQ(cop->agentRealName, "Zed");
    channel.SetString(9, "HardHat");
    EXPECT_EQ(cop->oma->startingHeadPiece(), ObjectMultAgent::convertArmorHeadToInt("HardHat"));
    EXPECT_TRUE(cop->inventory->addingStartingHeadPiece) << "the inventory puts it on";
    channel.SetString(11, "Anything");
    expectGuards(0);
}

// A client tells the server of its player's looks; the custom character's looks, name and head piece come only for a
// custom character (the head piece also for a shape-shifter); for anyone else they would rename the player's character
// and give it a head piece of the client's choosing.
TEST_F(HubTest, AClientsCustomLooksAreTakenOnlyForACustomCharacterOrTheHeadPieceOfAShapeShifter) {
    const Ref<Agent> guest = spawnAgent("Hobo", at(0, 3));
    // Number 2 makes the guest a player, but it is still named Hobo and does not shift shapes, so
    // neither exception applies to the first two commands.
    guest->isPlayer = 2;
    runFrames(2);
    ObjectMult& channel = *guest->objectMult;
    const std::string realName = guest->agentRealName;
    channel.OnCmdSetString(10, "Zed");
    channel.OnCmdSetString(9, "HardHat");
    // A head piece is put on by the inventory in a later frame, not by the command itself. Without
    // these frames the inventory checks below would pass even if the command had been accepted.
    runFrames(3);
    EXPECT_EQ(guest->agentRealName, realName);
    EXPECT_EQ(guest->oma->startingHeadPiece(), 0);
    EXPECT_FALSE(guest->inventory->HasItem("HardHat"));
    // An empty head slot is tested first, as there is no item name to read from it. The Hobo may
    // wear something else on its head; what counts is that it is not the piece the client asked
    // for.
    EXPECT_TRUE(!guest->inventory->equippedArmorHead || guest->inventory->equippedArmorHead->invItemName != "HardHat");

    // The flag opens index 9 alone. The name on index 10 is still refused, which the check after
    // it shows by comparing with the name read at the start.
    guest->shapeShifter = true;
    channel.OnCmdSetString(9, "HardHat");
    EXPECT_EQ(guest->oma->startingHeadPiece(), ObjectMultAgent::convertArmorHeadToInt("HardHat"));
    channel.OnCmdSetString(10, "Zed");
    EXPECT_EQ(guest->agentRealName, realName) << "a shape-shifter has no name of a custom character";

    // The agent name "Custom" is what marks a custom character here: the same command with the
    // same text is now accepted.
    guest->setAgentName("Custom");
    channel.OnCmdSetString(10, "Zed");
    EXPECT_EQ(guest->agentRealName, "Zed");
}

// The copy looks for a player whose record bears the name that arrived, and then points at that
// record instead of its own. The record's trait reaches the cop's status effects in the same call.
TEST_F(HubTest, ACopyOfACustomCharacterSharesTheRecordOfThePlayerWhoPlaysIt) {
    player->customCharacterData = customRecord("Vera");
    cop->customCharacterData = customRecord("Other");
    cop->customCharacterData->characterName = "Other";
    hub().SetString(10, "Vera");
    // Compares addresses, since a separate record with equal contents would not do: a later change
    // to the player's record has to show on the copy as well.
    EXPECT_EQ(&*cop->customCharacterData, &*player->customCharacterData);
    EXPECT_EQ(cop->agentRealName, "Vera");
    EXPECT_TRUE(cop->statusEffects->hasTrait("Strong"));

    const Ref<Agent> stranger = spawnAgent("Cop", at(-3));
    stranger->customCharacterData = customRecord("Nobody");
    // No player's record is called "Nobody Known", so the stranger must not be given the player's
    // record merely because it is the one at hand.
    stranger->objectMult->SetString(10, "Nobody Known");
    EXPECT_NE(&*stranger->customCharacterData, &*player->customCharacterData);
}

TEST_F(HubTest, TheHostsOwnClientReceivesAClientCallAndLeavesTheActionToTheServer) {
    // The counter runs on from whatever was received before, so the test compares with this
    // starting value instead of with an absolute number.
    const int received = callCounts().received;
    hub().RpcSetBool(0, true);
    // The call travels to the host's own client over the session, and the frames let it arrive.
    // The count then proves the arrival, so the unset flag below means that the call was ignored,
    // not that it was still on its way.
    runFrames(2);
    EXPECT_GT(callCounts().received, received);
    EXPECT_FALSE(hub().chargingSpecialLunge) << "the server did it already, or not at all";
}

// An update compares the agent's present state with what it last wrote or sent, and passes on only
// the differences. The synchronized lanes are marked through changeMask, while the flag channel
// sends a call.
TEST_F(HubTest, TheServerWritesAnAgentsStateIntoItsLanesOnceAndAnUnchangedAgentSendsNothing) {
    cop->ownerID = 7;
    cop->frozen = true;
    // The fraction tells cutting off from rounding: 12.7 has to arrive as 12, where rounding would
    // give 13.
    cop->health = 12.7f;
    hub().UpdateObjectMult();
    EXPECT_EQ(cop->oma->ownerID(), 7);
    EXPECT_TRUE(cop->oma->frozen());
    EXPECT_EQ(hub().currentHealth(), 12);

    hub().chargingSpecialLunge = true;
    const int sent = callCounts().sent;
    hub().UpdateObjectMult();
    EXPECT_EQ(callCounts().sent, sent + 1) << "the flag channel's RpcSetBool";
    // The detector must take the new value in the update that sends it. If it stayed behind, each
    // later update would send the same flag again.
    EXPECT_TRUE(hub().previousChargingSpecialLunge);

    // The masks are cleared by hand, so any bit found set after the three updates was marked by
    // those updates and is not left over from the changes above.
    hub().changeMask = 0;
    cop->oma->changeMask = 0;
    for (int frame = 0; frame < 3; ++frame) {
        hub().UpdateObjectMult();
    }
    EXPECT_EQ(callCounts().sent, sent + 1);
    EXPECT_EQ(hub().changeMask, 0U);
}

// The layer is corrected on every update and not just when the ghost flag changes, so other code
// that moves the node loses by the next update. Here 17 is the ghost's layer and 20 the one it
// returns to.
TEST_F(HubTest, AGhostStaysOnItsLayerAndADiminutiveAgentIsDrawnSmaller) {
    cop->ghost = true;
    hub().UpdateObjectMult();
    EXPECT_EQ(cop->node()->layer(), 17);
    cop->node()->setLayer(20);
    hub().UpdateObjectMult();
    EXPECT_EQ(cop->node()->layer(), 17) << "put back in any frame that moved it";
    cop->ghost = false;
    hub().UpdateObjectMult();
    EXPECT_EQ(cop->node()->layer(), 20);

    // The diminutive flag is set in the lane and not on the agent, so the check covers the way
    // from the lane to the sprite's scale, two thirds in x and y.
    cop->oma->setDiminutive(true);
    hub().UpdateObjectMult();
    const Vec3 scale = cop->agentSpriteTransform->localScale();
    EXPECT_FLOAT_EQ(scale.x, 0.666666f);
    EXPECT_FLOAT_EQ(scale.y, 0.666666f);
}

// In each row the server's update brings a maximum of 80 and a health of 30. Depending on the
// floor's state and on what the agent is, the client takes both, the health alone, or neither.
TEST_F(HubTest, AClientTakesTheServersHealthOfAnotherAgentOnlyWhileTheFloorLoadsOrAsTheRulesAllow) {
    struct Row {
        const char* what;
        bool loaded;
        bool streaming;
        int player;
        bool killerRobot;
        float ownMax;
        float ownHealth;
        bool takesMax;
        bool takesHealth;
    };
    // A person takes 80 and 30 while the floor loads and afterwards keeps its own 100 and 100. A
    // player takes the health even later, giving 30 of 100. A person streamed in takes both if it
    // still stands at 0 and 0, and neither if it has numbers of its own. A killer robot takes the
    // health and keeps its maximum, even during loading.
    const Row rows[] = {
        {"while the floor loads", false, false, 0, false, 100, 100, true, true},
        {"a person once it has loaded", true, false, 0, false, 100, 100, false, false},
        {"a player once it has loaded", true, false, 2, false, 100, 100, false, true},
        {"streamed in with nothing yet", true, true, 0, false, 0, 0, true, true},
        {"streamed in with its own", true, true, 0, false, 100, 100, false, false},
        {"a killer robot while the floor loads", false, false, 0, true, 100, 100, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Ref<Agent> agent = spawnAgent("Cop", at(-3));
        agent->isPlayer = row.player;
        agent->killerRobot = row.killerRobot;
        agent->healthMax = row.ownMax;
        agent->health = row.ownHealth;
        ObjectMult& copy = *agent->objectMult;
        // The detectors start from the row's own numbers, so a difference that spawning left
        // behind cannot be mistaken for the server's update.
        copy.previousHealth = row.ownHealth;
        copy.previousHealthMax = row.ownMax;
        // What the server's update brought this client.
        agent->oma->setHealthMax(80);
        copy.NetworkcurrentHealth(30);
        gc->serverPlayer = false;
        gc->loadComplete = row.loaded;
        gc->streamingWorld = row.streaming;
        copy.UpdateObjectMult();
        // The three flags go back before the checks, because the next row spawns its agent as the
        // host on a loaded floor.
        gc->serverPlayer = true;
        gc->loadComplete = true;
        gc->streamingWorld = false;
        EXPECT_EQ(agent->healthMax, row.takesMax ? 80.0f : row.ownMax);
        EXPECT_EQ(agent->health, row.takesHealth ? 30.0f : row.ownHealth);
        destroy(agent->node());
    }
}

// The number in combatMeleeOpponentNum is matched against the colour of this client's player. A
// match makes that player the cop's opponent, and a return to 0 takes the opponent away again.
TEST_F(HubTest, AClientTakesOverOnlyTheFightThatTheServerHandedToItsPlayersColour) {
    gc->serverPlayer = false;
    player->oma->setPlayerColor(0);
    cop->oma->setCombatMeleeOpponentNum(0);
    hub().UpdateObjectMult();
    EXPECT_FALSE(cop->opponent) << "0 hands the cop to nobody, even to a player without a colour yet";
    player->oma->setPlayerColor(2);
    cop->oma->setCombatMeleeOpponentNum(2);
    hub().UpdateObjectMult();
    EXPECT_EQ(cop->opponent, player);
    cop->oma->setCombatMeleeOpponentNum(0);
    hub().UpdateObjectMult();
    EXPECT_FALSE(cop->opponent) << "taken back";
    gc->serverPlayer = true;
}

// The host hands a fleeing person's fight on to another player, and the person's opponent, which follows the host's,
// names that player in the same update: this client stops running the fight all the same, and swings no more.
TEST_F(HubTest, AClientStopsRunningAFightThatTheHostHandedOnWhenTheOpponentNamesTheNewSideAtOnce) {
    const Ref<Agent> second = spawnAgent("Hobo", at(0, 3));
    second->isPlayer = 2;
    second->setPlayerColor(3);
    // Spawning and colouring the second player is the host's work, so a frame runs for it before
    // the process starts to act as a client.
    runFrames(1);
    gc->serverPlayer = false;
    player->oma->setPlayerColor(2);
    cop->oma->setCombatMeleeOpponentNum(2);
    hub().UpdateObjectMult();
    // Both must hold before the hand-over: if the client were not running the fight yet, the later
    // checks for a cleared clientMelee would prove nothing.
    ASSERT_EQ(cop->opponent, player);
    ASSERT_TRUE(cop->combat->clientMelee);

    cop->oma->setCombatMeleeOpponentNum(3);
    // The new number and the new opponent are both in place before a single update reads them. The
    // opponent therefore changes by its id in the same pass that must notice the lost fight, and
    // neither step may hide the other.
    hub().NetworkopponentID(second->objectNetID);
    hub().UpdateObjectMult();
    EXPECT_EQ(cop->opponent, second) << "the opponent follows the host's";
    EXPECT_FALSE(cop->combat->clientMelee) << "the fight is the other player's client's now";
    EXPECT_FALSE(cop->combat->clientBattle);
    // A second update with nothing new must not switch the fight back on, although the cop still
    // has an opponent that is a player.
    hub().UpdateObjectMult();
    EXPECT_FALSE(cop->combat->clientMelee);
    gc->serverPlayer = true;
}

// Control is kept for 1.5 seconds of death, the limit itself excluded: at 1.4 the client still has
// it, and at 1.5 the host takes it back.
TEST_F(HubTest, AFightHandedToAClientStaysWithItForTheFirstSecondsOfDeath) {
    const Ref<Agent> other = spawnAgent("Hobo", at(0, 1));
    other->isPlayer = 2;
    other->oma->setPlayerColor(2);
    // The bare fist makes this a close fight, the kind that is handed to the opponent's client.
    cop->inventory->EquipWeapon(cop->inventory->fist, false);
    // Opponent, goal and search state are set anew before each update, since the frames that run
    // in between let the cop's own behaviour change them.
    const auto fight = [&](goalType goal) {
        cop->opponent = other;
        cop->mostRecentGoalCode = goal;
        cop->combat->onSearch = false;
        hub().UpdateObjectMult();
    };
    // The client's reported place is set to where the cop stands, so distance gives no reason to
    // hold the hand-over back.
    hub().NetworkmultPos(cop->tr->position().xy());
    fight(goalType::Battle);
    EXPECT_EQ(cop->oma->combatMeleeOpponentNum(), 2);
    // The hand-over may take more than one update. Either it has begun or it is finished, and both
    // count here; after the next frame it has to be finished.
    EXPECT_TRUE(hub().givingClientControl || hub().clientHasControl);
    runFrames(1);
    fight(goalType::Battle);
    ASSERT_TRUE(hub().clientHasControl);

    cop->oma->setDead(true);
    cop->deadTime = 1.4f;
    // The goal is no longer Battle, so the fight itself gives no reason to leave the cop with the
    // client. What keeps it there is the short time since its death.
    fight(goalType::Wander);
    EXPECT_TRUE(hub().clientHasControl) << "the client sees the death through";
    cop->deadTime = 1.5f;
    fight(goalType::Wander);
    EXPECT_FALSE(hub().clientHasControl) << "taken back";
}

// Another player's puppet is handed to that player's client while the host's copy stands near the place that the
// client last reported for it; from 5 units on, the host keeps it.
TEST_F(HubTest, APuppetOfAnotherPlayerIsHandedToItsClientOnlyWithinFiveUnitsOfItsReportedPlace) {
    const Ref<Agent> other = spawnAgent("Hobo", at(0, 1));
    other->isPlayer = 2;
    other->oma->setPlayerColor(2);
    struct Row {
        float off;
        bool handed;
    };
    // With the puppet at x 48, the reported places are 52.9 and 53. The first lies within reach;
    // the second is exactly five units off and already counts as too far.
    for (const Row row : {Row{4.9f, true}, Row{5.0f, false}}) {
        SCOPED_TRACE(row.off);
        const Ref<Agent> puppet = spawnAgent("Cop", at(-3));
        place(puppet, Vec2(48, 48));
        puppet->oma->setMindControlled(true);
        puppet->mindControlAgent = other;
        ObjectMult& copy = *puppet->objectMult;
        copy.NetworkmultPos(Vec2(48 + row.off, 48));
        copy.UpdateObjectMult();
        EXPECT_EQ(copy.givingClientControl || copy.clientHasControl, row.handed);
        // The puppet goes back to the host's player and the hand-over is ended before the node is
        // destroyed, so the next row starts with no puppet still given away.
        puppet->mindControlAgent = player;
        copy.StopGiveClientControl(false);
        destroy(puppet->node());
    }
}

// A person in a close fight with a puppet goes to the client of the puppet's controller. The colour that the lane
// carries, -1, reads back as 255 and names no player; that client runs the fight through the puppet instead.
TEST_F(HubTest, AFightWithAPuppetGoesToThePuppetsControllerThroughTheFightsOpponent) {
    const Ref<Agent> other = spawnAgent("Hobo", at(0, 1));
    other->isPlayer = 2;
    other->oma->setPlayerColor(2);
    const Ref<Agent> puppet = spawnAgent("Cop", at(-3));
    puppet->oma->setMindControlled(true);
    puppet->mindControlAgent = other;
    cop->inventory->EquipWeapon(cop->inventory->fist, false);
    cop->opponent = puppet;
    cop->mostRecentGoalCode = goalType::Battle;
    cop->combat->onSearch = false;
    hub().NetworkmultPos(cop->tr->position().xy());
    // Recording has to be switched on before the update, because the names of the calls are kept
    // only on request. The name is needed below to show that the opponent is also announced to the
    // clients.
    sentCalls() = {.keep = true};
    hub().UpdateObjectMult();
    EXPECT_EQ(cop->oma->combatMeleeOpponentNum(), 255);
    EXPECT_EQ(hub().mindControlOpponent, puppet);
    EXPECT_TRUE(sentCalls().names.contains("RpcSetMindControlOpponent")) << join(sentCalls().names, ",");
    EXPECT_TRUE(hub().givingClientControl || hub().clientHasControl);

    // On the controller's client: the colour names nobody, and the fight runs against the puppet.
    gc->serverPlayer = false;
    // The puppet now belongs to this process's own player, which turns the same scene around: what
    // was handed out as the host is now received as the controller's client.
    puppet->mindControlAgent = player;
    // The opponent is emptied so that the puppet can come back in one way only, through
    // mindControlOpponent, which the host's update set above.
    cop->opponent = {};
    hub().UpdateObjectMult();
    gc->serverPlayer = true;
    EXPECT_EQ(cop->opponent, puppet);
    EXPECT_TRUE(cop->combat->clientMelee);
    // The recording outlives the test, so it is reset here. The links between puppet, controller
    // and cop are undone before the control itself is ended.
    sentCalls() = {};
    puppet->mindControlAgent = {};
    hub().mindControlOpponent = {};
    hub().StopGiveClientControl(false);
}

// Off camera a client leaves another agent's looks as they were; the change comes as soon as it is on camera, as the
// detectors still hold the old values.
TEST_F(HubTest, AClientAppliesTheLooksOfAnAgentOffCameraOnceItComesOnCamera) {
    AgentHitbox& body = *cop->agentHitboxScript;
    const std::string before = body.skinColorName;
    // The new skin has to differ from the one the cop was spawned with, or the checks could not
    // tell an applied change from an ignored one. If it already has GoldSkin, AlienSkin takes its
    // place.
    const std::string gold = before == "GoldSkin" ? "AlienSkin" : "GoldSkin";
    cop->oma->setSkinColor(ObjectMultAgent::convertColorToInt(gold));
    cop->oma->setFrozen(true);
    gc->serverPlayer = false;
    cop->onCamera = false;
    hub().UpdateObjectMult();
    EXPECT_EQ(body.skinColorName, before);
    EXPECT_FALSE(cop->frozen);
    // Nothing in the lanes has changed since the first update. The second one finds the skin and
    // the freeze only because the first did not mark them as seen while it skipped them.
    cop->onCamera = true;
    hub().UpdateObjectMult();
    gc->serverPlayer = true;
    EXPECT_EQ(body.skinColorName, gold);
    EXPECT_TRUE(cop->frozen);
}

// A client's player looks for the host among the players by its flag, frame after frame until one has it, and then
// takes the host's mission states; a state for a mission that this floor lacks is passed over.
TEST_F(HubTest, AClientsPlayerFindsTheHostByItsFlagAndTakesItsMissionStates) {
    const Ref<Agent> host = spawnAgent("Hobo", at(0, 2));
    host->isPlayer = 2;
    // The guest is entered among the players by hand, since the search for the host goes through
    // this list. It is taken out again at the end.
    gc->playerAgentList.add(host);
    // The player in this process is the real host. Its flag has to go, or the search would find
    // the player itself at once.
    player->oma->setHostPlayer(false);
    const Shared<Quest> mission = makeShared<Quest>();
    List<Shared<Quest>>& missions = gc->quests->unchangingQuestList;
    // missions refers to the floor's own list, so the line after this one replaces the real
    // missions. The copy puts them back at the end.
    const List<Shared<Quest>> kept = missions;
    missions = {mission};
    host->oma->setQuestStatus1(ObjectMultAgent::convertQuestStatusToInt("Completed"));
    host->oma->setQuestStatus2(ObjectMultAgent::convertQuestStatusToInt("Failed"));
    const Ref<Agent> hostBefore = gc->hostPlayer;
    gc->serverPlayer = false;
    gc->hostPlayer = {};
    player->objectMult->UpdateObjectMult();
    EXPECT_FALSE(gc->hostPlayer) << "nobody has the flag yet";
    EXPECT_EQ(mission->questStatus, "NotAccepted");
    host->oma->setHostPlayer(true);
    player->objectMult->UpdateObjectMult();
    gc->serverPlayer = true;
    EXPECT_EQ(gc->hostPlayer, host);
    // The list holds one mission, which takes the first state as both text and code. The second
    // state, "Failed", has no mission to go to; it is still noted in previousQuestStatus[1], so it
    // does not count as new in every frame.
    EXPECT_EQ(mission->questStatus, "Completed");
    EXPECT_EQ(mission->questStatusCode, questStatusType::Completed);
    EXPECT_EQ(player->objectMult->previousQuestStatus[1], "Failed");
    missions = kept;
    gc->playerAgentList.remove(host);
    gc->hostPlayer = hostBefore;
}

// The ban list maps a user id to a name. Banning an id that is already there replaces its name and
// adds no second entry, and a list received from the server replaces the whole map instead of
// being merged into it.
TEST_F(HubTest, ABanKeepsOneEntryWithTheNewestNameAndEveryListReplacesTheLast) {
    const Ref<Agent> other = spawnAgent("Hobo", at(0, 1));
    other->isPlayer = 2;
    other->oma->setPlayerColor(2);
    other->steamID = 77;
    other->objectMult->NetworkplayerUniqueID("Newer");
    gc->playerAgentList.add(other);
    ObjectMult& own = *player->objectMult;
    Map<std::uint64_t, std::string>& bans = gc->sessionDataBig->banDictionary;
    bans.set(77, "Older");

    // Two calls that must do nothing: first an id that no player has, then a good id while this
    // process is not the server.
    own.OnRpcKickPlayerUID(999, true);
    gc->serverPlayer = false;
    own.OnRpcKickPlayerUID(77, true);
    gc->serverPlayer = true;
    EXPECT_FALSE(other->clientQuitting) << "an id that nobody has, or a plain client, changes nothing";

    // Unlike the direct calls above, this one goes out over the session, so frames have to pass
    // before its effects show. The true makes it a ban, and a ban does not set the flag of a plain
    // kick as well.
    own.KickPlayerUID(77, true);
    runFrames(2);
    EXPECT_TRUE(other->clientQuitting);
    EXPECT_TRUE(other->clientBeingBanned);
    EXPECT_FALSE(other->clientBeingKicked);
    ASSERT_EQ(bans.size(), 1);
    EXPECT_EQ(bans[77], "Newer");

    // Lifting a ban that does not exist must leave the others alone. Id 78 was never listed, and
    // only the second call empties the map.
    own.UnbanPlayerUID(78);
    own.UnbanPlayerUID(77);
    runFrames(2);
    EXPECT_TRUE(bans.empty());
    bans.set(5, "Left over");
    own.OnRpcTellEveryoneBanList({});
    EXPECT_TRUE(bans.empty()) << "an empty list empties the copy";
}

TEST_F(HubTest, APingResetsThePlayersSilenceAndANoticeAboutAnotherPlayerIsIgnored) {
    NetworkManagerB& manager = *gc->networkManagerB;
    ObjectMult& own = *player->objectMult;
    player->oma->setPlayerColor(1);
    manager.timeSinceLastPing = {-1.0f, -1.0f, -1.0f, -1.0f};
    const int slot = 0;
    // The player with colour 1 is tracked in slot 0. Three seconds of silence are put there, so
    // that the reset to 0 by the ping can be seen.
    manager.timeSinceLastPing[slot] = 3.0f;
    own.OnCmdPingServer();
    EXPECT_EQ(manager.timeSinceLastPing[slot], 0.0f);
    EXPECT_EQ(own.timeLimitForPing, 20);

    // Both ids are being disconnected, so the refusal below cannot come from an unknown id. It
    // comes from the id not being that of the player whose component received the command.
    manager.disconnectingIDs = {"someone else", player->playerUniqueID()};
    own.OnCmdDontDisconnectMe("someone else");
    EXPECT_FALSE(manager.dontDisconnectIDs.contains("someone else")) << "a client speaks only for itself";
    const Shared<NetworkConnection> up = makeShared<NetworkConnection>();
    up->connectionId = 7;
    NetworkServer::connections.add(up);
    // The link counts as up because the connection in the player's slot is also in the server's
    // list. Both entries are needed for this case.
    manager.networkConnectionList[slot] = up;
    own.OnCmdDontDisconnectMe(player->playerUniqueID());
    EXPECT_TRUE(manager.dontDisconnectIDs.empty()) << "a player whose link is up is not the one that went";
    NetworkServer::connections.remove(up);
    // The slot now holds a connection that the server does not list, so the link counts as gone
    // and the request is taken. It is made twice, yet the id must be entered once.
    manager.networkConnectionList[slot] = makeShared<NetworkConnection>();
    own.OnCmdDontDisconnectMe(player->playerUniqueID());
    own.OnCmdDontDisconnectMe(player->playerUniqueID());
    EXPECT_EQ(manager.dontDisconnectIDs, List<std::string>{player->playerUniqueID()});
}

TEST_F(HubTest, AClientAnswersANoticeOfItsOwnDropUnlessItIsLeavingForAnotherReason) {
    ObjectMult& own = *player->objectMult;
    const std::string id = player->playerUniqueID();
    std::string& reason = gc->sessionDataBig->quitToMainMenuReason;
    sentCalls() = {.keep = true};
    const auto answers = [] {
        return sentCalls().names.count([](const std::string& name) { return name == "CmdDontDisconnectMe"; });
    };
    // From here the process acts as a client. Both forms of the notice are answered, one with the
    // reason as it stood and one with "Disconnect", which makes two answers; the count must then
    // stay at two.
    gc->serverPlayer = false;
    own.OnRpcDisconnectNotify("someone else");
    EXPECT_EQ(answers(), 0) << "a notice about another player";
    own.OnRpcDisconnectNotify(id);
    reason = "Disconnect";
    own.OnRpcDisconnectNotify2(id);
    EXPECT_EQ(answers(), 2);
    reason = "ServerQuit";
    own.OnRpcDisconnectNotify(id);
    EXPECT_EQ(answers(), 2) << "a client on its way out for another reason lets its place go";
    // With the reason cleared, nothing but being the server is left to hold the answer back in the
    // last case.
    reason.clear();
    gc->serverPlayer = true;
    own.OnRpcDisconnectNotify(id);
    EXPECT_EQ(answers(), 2) << "the server waits on nobody for itself";
    sentCalls() = {};
}

// The time is gathered frame by frame, so the checks leave a tenth of a second around each mark:
// none after 4.9 seconds, one after 5.1, and two after 10.1. The third step shows that the count
// starts over after a ping.
TEST_F(HubTest, AClientPingsAtTheFirstFrameOnWhichFiveSecondsHaveGathered) {
    sentCalls() = {.keep = true};
    const auto pings = [] {
        return sentCalls().names.count([](const std::string& name) { return name == "CmdPingServer"; });
    };
    player->objectMult->PingServerRegularly();
    runFor(4.9s);
    EXPECT_EQ(pings(), 0);
    runFor(0.2s);
    EXPECT_EQ(pings(), 1);
    runFor(5s);
    EXPECT_EQ(pings(), 2);
    sentCalls() = {};
}

TEST_F(HubTest, AClientThatWasKeptSeesTheRedLineWithItsCode) {
    gc->serverPlayer = false;
    player->objectMult->OnRpcSuccessfulReconnect(player->playerUniqueID(), 2);
    gc->serverPlayer = true;
    // The line reaches the chat log's label in a later frame, so it is read after a few have run.
    runFrames(3);
    const std::string& text = gc->chatLog->chatlogText->text;
    EXPECT_NE(text.find("<color=red>Code #2: If you see this message, does your game get 'weird' in any way?  "
                        "Let Tovik know in the feedback form.</color> "),
              std::string::npos)
        << text;
}

TEST_F(HubTest, AGameplayLockTravelsOnlyToALocalPlayer) {
    PlayerControl& control = *gc->playerControl;
    // Players are numbered from 1 and the lock counters from 0. An agent with number 0 would give
    // index -1, which is why a call for someone who is no player must be dropped before the
    // counter is touched.
    const int index = player->isPlayer - 1;
    player->objectMult->OnRpcCantPressGameplayButtons(true, "Bite");
    EXPECT_EQ(control.cantPressGameplayButtonsBite[index], 1);
    cop->objectMult->OnRpcCantPressGameplayButtons(false, "Bite");
    EXPECT_EQ(control.cantPressGameplayButtonsBite[index], 1) << "the cop is nobody's player";
    player->objectMult->OnRpcCantPressGameplayButtons(false, "Bite");
    EXPECT_EQ(control.cantPressGameplayButtonsBite[index], 0);
}

// The id in the command's second argument is not used for filing; the sender's own steamID is. The
// stats keep the skin by player number, and there the first one stays when a second arrives.
TEST_F(HubTest, ASkinIsFiledUnderTheSendersOwnUserIdAndComesBackByIt) {
    player->steamID = 4242;
    player->objectMult->OnCmdSkin("vovo", "9999");
    EXPECT_EQ(player->agentSkinName(), "vovo");
    EXPECT_EQ(gc->sessionData->skinNameDic.getOr("4242"), "vovo");
    EXPECT_FALSE(gc->sessionData->skinNameDic.contains("9999")) << "no player may set another's skin";
    EXPECT_EQ(gc->stats->skinName[player->isPlayer], "vovo");
    player->objectMult->OnCmdSkin("videz", "4242");
    EXPECT_EQ(gc->stats->skinName[player->isPlayer], "vovo") << "the first skin of a player number stays";

    gc->stats->tempSkinNameDic.set("17", "old");
    // The two lists belong together by position. Id 17 appears twice, so its entry goes from "old"
    // over "a" to "b", the last one winning, while the entry for 4242 concerns the player on this
    // floor.
    player->objectMult->OnRpcNeedSkin({"17", "4242", "17"}, {"a", "videz", "b"});
    EXPECT_EQ(gc->stats->tempSkinNameDic.getOr("17"), "b");
    EXPECT_EQ(player->agentSkinName(), "videz");
}

TEST_F(HubTest, APlayerGoesByOneDeviceIdWhenItsCharacterIsNamedAndWhenItSaysWhoItIs) {
    ASSERT_EQ(player->node()->name, "Playerr");
    // Setting the name it already has runs the naming again, which gives the player its device id.
    // The identity step that follows must find the same id and not make another.
    player->setAgentName(player->agentName());
    const std::string named = player->agentDivceID();
    EXPECT_EQ(named.size(), 32U);
    player->oma->GetNetIdentity();
    EXPECT_EQ(player->agentDivceID(), named);
}

TEST_F(HubTest, APeerAsksForTheSkinsOnlyThroughItsOwnPlayerWhenTheFloorsPlayersAreRestored) {
    const Ref<Agent> second = spawnAgent("Hobo", at(-3));
    second->isPlayer = 2;
    second->setPlayerColor(2);
    // Another peer's player, as this client sees it.
    second->get<NetworkIdentity>()->hasAuthority = false;
    List<std::string> lines;
    // The listener writes into the local list above it, so it must be removed before the test ends
    // and that list goes away.
    const int listener = addLogListener([&](LogLevel, std::string_view text) { lines.add(std::string(text)); });
    // Restores one player as a client would and tells whether the skins were asked for. The names
    // are copied before the record is reset, because calls refers to the shared record itself.
    const auto restored = [&](const Ref<Agent>& agent, int slot) {
        SentCalls& calls = sentCalls();
        calls = {.keep = true};
        gc->serverPlayer = false;
        gc->sessionData->RetrieveStats3(agent, slot, {});
        gc->serverPlayer = true;
        const List<std::string> names = calls.names;
        calls = {};
        return names.contains("CmdNeedSkin");
    };
    EXPECT_TRUE(restored(player, 1));
    EXPECT_FALSE(restored(second, 2));
    removeLogListener(listener);
    // The second player must not even attempt the command. An attempt that was refused would be
    // missing from the sent calls too, and only the logged line would give it away.
    EXPECT_FALSE(lines.any([](const std::string& line) { return contains(line, "CmdNeedSkin"); }))
        << "a command through another player's component is refused with a line";
}

/// A connection that owns nothing of the floor.
Shared<NetworkConnection> stranger() {
    const auto connection = makeShared<NetworkConnection>();
    connection->connectionId = 7;
    return connection;
}

/// The connection that owns the agent: the host's own client for the host's player.
Shared<NetworkConnection> ownerOf(const Ref<Agent>& agent) {
    // An agent without a client gets a fresh, unrelated connection instead of a null one. A call
    // from no connection is a case of its own, which the tests pass in openly as nullptr.
    const Shared<NetworkConnection> connection = agent->get<NetworkIdentity>()->connectionToClient;
    return connection ? connection : makeShared<NetworkConnection>();
}

std::string idOf(const Ref<Agent>& agent) {
    // Builds the argument bytes of a call whose first argument is an agent's id. Some sender
    // classes read that id to decide whether the sender may act on the agent.
    WireWriter writer;
    writer.u32(agent->objectNetID);
    return writer.take();
}

TEST_F(HubTest, EveryCommandFromAConnectionThatDoesNotOwnTheAgentIsRefusedUnlessAnyMaySendIt) {
    int commands = 0;
    for (const CallRow& row : allCalls()) {
        if (row.kind != CallKind::Command || !row.signature.starts_with("ObjectMult.")) {
            continue;
        }
        SCOPED_TRACE(row.signature);
        ++commands;
        const bool anyone = row.sender == SenderClass::Any;
        EXPECT_EQ(senderMayRun(row, *player->objectMult, stranger(), idOf(cop)), anyone);
        EXPECT_EQ(senderMayRun(row, *player->objectMult, nullptr, idOf(cop)), anyone) << "a call from no connection";
        // Owning the component is enough for these classes. The remaining ones also depend on the
        // agent named in the arguments or on who owns the room, so a test of their own covers
        // them.
        if (row.sender == SenderClass::Own || row.sender == SenderClass::Join || anyone) {
            EXPECT_TRUE(senderMayRun(row, *player->objectMult, ownerOf(player), idOf(cop)));
        }
    }
    // The total is kept by hand. A command added to or taken from the hub fails here until the
    // number is changed, and a filter that matched no command could not pass unnoticed.
    EXPECT_EQ(commands, 226);
}

TEST_F(HubTest, TheNarrowSenderClassesLetThroughOnlyWhomTheyName) {
    // A client's connection that owns the second player's agent.
    const Ref<Agent> second = spawnAgent("Hobo", at(0, 3));
    second->isPlayer = 2;
    const auto client = stranger();
    // The ownership is set in both directions, from the identity to its client and from the
    // connection to its identity, as the checks may start from either end.
    second->get<NetworkIdentity>()->connectionToClient = client;
    client->identity = second->get<NetworkIdentity>();
    const ObjectMult& component = *second->objectMult;

    // This is a copy of the table's row, so its sender class can be changed from case to case
    // without touching the table that the other tests read.
    CallRow row = *findCall(fnv1a("ObjectMult.CmdSetBool(byte,bool)"));
    row.sender = SenderClass::Never;
    EXPECT_FALSE(senderMayRun(row, component, client, {}));

    row.sender = SenderClass::Npc;
    EXPECT_TRUE(senderMayRun(row, component, client, idOf(cop)));
    EXPECT_FALSE(senderMayRun(row, component, client, idOf(player))) << "a player is no NPC";
    EXPECT_FALSE(senderMayRun(row, component, client, {})) << "no id at all";

    row.sender = SenderClass::DrivenNpc;
    // Being an NPC is not enough for this class: the sender's own agent must drive it. Either mind
    // control or clientWithControl will do, and the first is cleared before the second is tried.
    EXPECT_FALSE(senderMayRun(row, component, client, idOf(cop)));
    cop->mindControlAgent = second;
    EXPECT_TRUE(senderMayRun(row, component, client, idOf(cop)));
    cop->mindControlAgent = {};
    cop->objectMultPlayfield->clientWithControl = second;
    EXPECT_TRUE(senderMayRun(row, component, client, idOf(cop)));

    row.sender = SenderClass::RoomOwner;
    EXPECT_FALSE(senderMayRun(row, component, client, {}));
    // While the room has no known owner nobody counts as it; the host's own client does.
    second->verifiedAgent = true;
    EXPECT_FALSE(senderMayRun(row, component, client, {}));
    EXPECT_TRUE(senderMayRun(row, *player->objectMult, ownerOf(player), {}));
    // The owner is the connection whose login is proven to be the owner's, never one that only claims the id.
    MultiPlayManager::Instance()->HostUserID = 42;
    second->steamID = 42;
    EXPECT_FALSE(senderMayRun(row, component, client, {})) << "a claim alone";
    // A room server knows its owner by the whole login too, which another user whose id makes 42 does not share.
    RoomServer::request = RoomServerRequest{.ownerId = 42, .ownerLogin = "dev_42"};
    // With a room server's request in place, the proven number and the proven login must both
    // match the owner's. The next two cases break one of them at a time, and each is refused.
    client->provenUserId = 42;
    client->provenLogin = "dev_42";
    EXPECT_TRUE(senderMayRun(row, component, client, {}));
    client->provenLogin = "x42";
    EXPECT_FALSE(senderMayRun(row, component, client, {})) << "another user with the owner's number";
    client->provenUserId = 43;
    client->provenLogin = "dev_42";
    EXPECT_FALSE(senderMayRun(row, component, client, {}));
    // The request and the host's id are shared by the whole process, so they are reset here;
    // otherwise a later test would run with an owner it did not set.
    RoomServer::request.reset();
    MultiPlayManager::Instance()->HostUserID = 0;
}

TEST_F(HubTest, AClientRunsTheCloseFightThatTheHostHandedToItsPlayerBeforeItGetsTheMovement) {
    const Ref<Agent> second = spawnAgent("Hobo", at(0, 3));
    second->isPlayer = 2;
    second->setPlayerColor(2);
    const auto client = stranger();
    second->get<NetworkIdentity>()->connectionToClient = client;
    client->identity = second->get<NetworkIdentity>();
    // This row is used as the table holds it, since the sender class given to this command is
    // itself what is under test.
    const CallRow& swing = *findCall(fnv1a("ObjectMult.CmdNPCAttackMeleeObject(uint,uint,bool)"));
    const ObjectMult& component = *second->objectMult;
    const Ref<Agent> thug = spawnAgent("Cop", at(-3));

    // The host hands the cop's fight with the second player to that player's client; the client swings at once.
    cop->oma->setCombatMeleeOpponentNum(2);
    // The sender's colour is 2, so the cop's number 2 lets the swing through although the cop's
    // movement was not handed over. With 3 the fight is another player's, and with 0 it is
    // nobody's.
    EXPECT_TRUE(senderMayRun(swing, component, client, idOf(cop)));
    cop->oma->setCombatMeleeOpponentNum(3);
    EXPECT_FALSE(senderMayRun(swing, component, client, idOf(cop))) << "a fight handed to another player";
    cop->oma->setCombatMeleeOpponentNum(0);
    EXPECT_FALSE(senderMayRun(swing, component, client, idOf(cop)));

    // A fight with the thug that the second player mind-controls goes to that player's client too.
    cop->objectMult->mindControlOpponent = thug;
    EXPECT_FALSE(senderMayRun(swing, component, client, idOf(cop))) << "nobody controls the thug";
    // The right to swing follows the thug's controller, not the thug: it is refused without a
    // controller, given when the second player controls the thug, and refused again when the
    // host's player does.
    thug->mindControlAgent = second;
    EXPECT_TRUE(senderMayRun(swing, component, client, idOf(cop)));
    thug->mindControlAgent = player;
    EXPECT_FALSE(senderMayRun(swing, component, client, idOf(cop))) << "the host's player controls the thug";
    thug->mindControlAgent = {};
    cop->objectMult->mindControlOpponent = {};
}

TEST_F(HubTest, ANumberThatIsNotFiniteFromAClientDropsTheCall) {
    const CallRow& row = *findCall(fnv1a("ObjectMult.CmdPlayerReady(float,bool)"));
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        WireWriter writer;
        // The arguments are written in the order of the signature, the float and then the bool.
        // The call is otherwise complete, so the error comes from the value and not from missing
        // bytes.
        writer.f32(bad);
        writer.boolean(false);
        WireReader reader(writer.bytes());
        EXPECT_THROW(row.echo(row, reader), WireError);
    }
    // The same infinity is read without an error in a client call: the check on numbers depends on
    // the direction in which the call travels.
    const CallRow& rpc = *findCall(fnv1a("ObjectMult.RpcChangeHealth(float)"));
    WireWriter writer;
    writer.f32(std::numeric_limits<float>::infinity());
    WireReader reader(writer.bytes());
    EXPECT_NO_THROW(rpc.echo(rpc, reader)) << "the server is trusted";
}

TEST_F(HubTest, EveryCallThatArrivesOnTheWrongSideIsRefusedWithItsOwnLine) {
    const NetworkComponent& component = *cop->objectMult;
    int refused = 0;
    for (const CallRow& row : allCalls()) {
        if (!row.signature.starts_with("ObjectMult.")) {
            continue;
        }
        SCOPED_TRACE(row.signature);
        // A command reaches a client, a client or target call the server.
        const bool onServer = row.kind != CallKind::Command;
        const std::string expected = fmt::format("{} {} called on {}.",
                                                 row.kind == CallKind::Command      ? "Command"
                                                 : row.kind == CallKind::ClientCall ? "RPC"
                                                                                    : "TargetRPC",
                                                 row.name, onServer ? "server" : "client");
        // The message is a header without arguments. The refusal has to come before any argument
        // is read, so one form of message serves every signature.
        WireWriter message;
        writeCallHeader(message, component.netId(), networkComponentIndex(component), row.id);
        WireReader reader(message.bytes());
        // Collected afresh for each row, so a line left by an earlier call cannot satisfy the
        // check for this one.
        const LoggedErrors logged;
        if (onServer) {
            // The host's client is active, so refuse as a peer that is only a server would.
            const bool wasActive = NetworkClient::active;
            NetworkClient::active = false;
            netSession::receiveCall(ownerOf(player), true, reader);
            NetworkClient::active = wasActive;
        } else {
            netSession::receiveCall(ownerOf(player), false, reader);
        }
        EXPECT_TRUE(logged.errors.contains(expected)) << join(logged.errors, " | ");
        ++refused;
    }
    // With the run's clocks, the people's status effects that a client takes as it joins a floor, and the host's word
    // of what each player carries.
    EXPECT_EQ(refused, 453);
}

// The limit itself is allowed: a text of kLongestWireText bytes is sent, and the next longer one
// stops at the sender with a single error and no change in the count.
TEST_F(HubTest, ATextOfTheLongestLengthTravelsAndOneByteMoreIsNotSent) {
    const int sent = callCounts().sent;
    hub().RpcSetString(0, std::string(kLongestWireText, 'a'));
    EXPECT_EQ(callCounts().sent, sent + 1);
    const LoggedErrors logged;
    hub().RpcSetString(0, std::string(kLongestWireText + 1, 'a'));
    EXPECT_EQ(callCounts().sent, sent + 1);
    EXPECT_EQ(logged.errors.size(), 1);
}

/// The synchronized fields of an agent's hub, without a running level.
class HubWireTest : public EngineTest {
protected:
    // Each node is switched off before its component is added, so the components exist with their
    // fields while the game they belong to does not start.
    void SetUp() override {
        const auto node = Node::create("Dormant");
        node->setActive(false);
        gc = node->add<GameController>();
        const auto agentNode = Node::create("Dormant agent");
        agentNode->setActive(false);
        packed = agentNode->add<ObjectMultAgent>();
    }
    Ref<ObjectMultAgent> packed;
};

TEST_F(HubWireTest, ADeltaCarriesItsSixtyFourBitMaskAndOnlyTheMarkedFields) {
    packed->changeMask = 0;
    WireWriter none;
    EXPECT_FALSE(packed->SerializeSynchronizedFields(none, false));
    // A mask of 64 bits takes 8 bytes and is written even when it is 0. The return value is what
    // tells that no field went with it.
    EXPECT_EQ(none.size(), 8) << "only the mask";

    packed->setPantsless(true);
    // Pantsless marks bit 10 of the mask. The write then takes 12 bytes: 8 for the mask and 4 for
    // the one field that was marked.
    EXPECT_EQ(packed->changeMask, 0x400U);
    WireWriter flags;
    EXPECT_TRUE(packed->SerializeSynchronizedFields(flags, false));
    EXPECT_EQ(flags.size(), 12);

    packed->changeMask = 0;
    packed->NetworkbigQuestObjectCount(3);
    // This field is marked by bit 32, the first that a mask of 32 bits could not hold. If either
    // end cut the mask short, the 3 would not reach the other component.
    EXPECT_EQ(packed->changeMask, 0x100000000ULL);
    WireWriter high;
    packed->SerializeSynchronizedFields(high, false);
    const auto other = Node::create("Other")->add<ObjectMultAgent>();
    WireReader reader(high.bytes());
    other->DeserializeSynchronizedFields(reader, false);
    EXPECT_EQ(other->bigQuestObjectCount(), 3);
}

}  // namespace
}  // namespace gorvanth
