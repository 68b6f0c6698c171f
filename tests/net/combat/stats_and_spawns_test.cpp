// Stats, damage to world objects, explosions, fires, gas, spawn requests and screen effects online.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/screens/fader.h"
#include "net/combat/combat_online_fixture.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/object_mult_playfield.h"
#include "net/remote_call.h"
#include "weapons/explosion.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// The combat fixture, with the second player in the list of players and wearing its colour.
class StatsAndSpawnsTest : public CombatOnlineTest {
protected:
    // The base must run first, because the lines after it use the second player and the controller
    // that it leaves ready. Number 2 pairs the second player with backupAgent2, which the first
    // test relies on; a test that gives the player another number breaks that pairing until it
    // sets 2 again.
    void SetUp() override {
        CombatOnlineTest::SetUp();
        other->setPlayerColor(2);
        gc->playerAgentList.add(other);
    }

    // Counts the living only, by exact name, over the whole agent list. Tests that spawn people
    // compare it with a figure taken earlier or with a known total.
    static int agentsNamed(std::string_view name) {
        int count = 0;
        for (const Ref<Agent>& agent : gc->agentList) {
            // The whole && chain is the condition of the ?:, so an empty entry is turned away
            // before its name or its state is read.
            count += agent && agent->agentName() == name && !agent->dead() ? 1 : 0;
        }
        return count;
    }

    // Gives a count rather than a yes or no, so that a second explosion under the same id shows up
    // as 2. An explosion that has left the list no longer counts, which is how a later test sees
    // that one has ended.
    static int explosionsWith(int id) {
        int count = 0;
        for (const Ref<Explosion>& explosion : gc->explosionList) {
            count += explosion && explosion->explosionNetID == id ? 1 : 0;
        }
        return count;
    }
};

// A backup agent's stat change goes out as a call on the hub of the player with its number, under
// a name ending in Backup. GetFromBackupAgent leads from the backup to that player and
// GetBackupAgent leads back, so the two must agree or the value would land on the wrong body.
TEST_F(StatsAndSpawnsTest, AStatOfABackupAgentTravelsOnItsPlayersHubAndLandsOnTheBackupOfThatNumber) {
    ASSERT_TRUE(gc->backupAgent2);
    EXPECT_EQ(gc->backupAgent2->objectMult->GetFromBackupAgent(), other);
    EXPECT_EQ(other->objectMult->GetBackupAgent(), gc->backupAgent2);
    // The same setter sends an Rpc when this peer is the host and a Cmd when it plays a client. An
    // empty string from these helpers means that nothing was sent.
    EXPECT_EQ(sent([&] { gc->backupAgent2->objectMult->SetSpeed(3); }), "RpcSetSpeedBackup");
    EXPECT_EQ(sentAsClient([&] { gc->backupAgent2->objectMult->SetStrength(3); }), "CmdSetStrengthBackup");
    EXPECT_EQ(sent([&] { gc->backupAgent4->objectMult->SetSpeed(3); }), "") << "no player of number 4";

    // The command runs on the player's hub, yet the stat is looked for on the backup.
    other->objectMult->OnCmdSetEnduranceBackup(4);
    EXPECT_EQ(gc->backupAgent2->enduranceStatMod, 4);
    EXPECT_FLOAT_EQ(gc->backupAgent2->healthMax, 160) << "endurance works out the maximum health";
    other->setPlayerColor(7);
    EXPECT_EQ(sent([&] { other->objectMult->OnCmdSetEnduranceBackup(2); }), "") << "no backup for that number";

    other->objectMult->OnCmdSetSpeed(4);
    EXPECT_EQ(other->speedStatMod, 4);
    // Clearing serverPlayer by hand makes this one process take the calls as a client would. It
    // has to be set back before any later step that expects the host's behaviour.
    gc->serverPlayer = false;
    player->objectMult->OnRpcSetAccuracy(1);
    cop->objectMult->OnRpcSetAccuracy(1);
    gc->serverPlayer = true;
    EXPECT_NE(player->accuracyStatMod, 1) << "a client keeps its own player's stats";
    EXPECT_EQ(cop->accuracyStatMod, 1);
}

// Players numbered past the four slots borrow a spare from the backupAgent0 list. Their pairing
// rests on the loan recorded in myBackupAgent and not on their number, so the test checks the same
// spare before and after it is lent.
TEST_F(StatsAndSpawnsTest, AStatOfASpareThatAPlayerPastTheFourSlotsHoldsTravelsOnThatPlayersHub) {
    ASSERT_GE(gc->backupAgent0.size(), 4);
    const Ref<Agent> spare = gc->backupAgent0[3];
    other->setPlayerColor(6);
    EXPECT_EQ(sent([&] { spare->objectMult->SetStrength(2); }), "") << "a spare that no player holds";

    // The loan is written on both sides: the player names the spare, and the spare stops being
    // available. From here the lookups work both ways, and the stat calls travel as they do for a
    // numbered slot.
    other->myBackupAgent = spare;
    spare->availableBackupAgent = false;
    EXPECT_EQ(spare->objectMult->GetFromBackupAgent(), other);
    EXPECT_EQ(other->objectMult->GetBackupAgent(), spare);
    EXPECT_EQ(sent([&] { spare->objectMult->SetSpeed(3); }), "RpcSetSpeedBackup");
    EXPECT_EQ(sentAsClient([&] { spare->objectMult->SetStrength(3); }), "CmdSetStrengthBackup");

    other->objectMult->OnCmdSetEnduranceBackup(4);
    EXPECT_EQ(spare->enduranceStatMod, 4);
    gc->serverPlayer = false;
    other->objectMult->OnRpcSetStrengthBackup(2);
    gc->serverPlayer = true;
    EXPECT_EQ(spare->strengthStatMod, 2) << "another peer's copy takes it on the spare it lent that player";

    cop->myBackupAgent = gc->backupAgent0[4];
    EXPECT_EQ(gc->backupAgent0[4]->objectMult->GetFromBackupAgent(), Ref<Agent>()) << "a person's spare stays its own";
    // The player still has the spare in myBackupAgent at this point, so the result shows which
    // rule wins: a number with its own slot comes before a loan.
    other->setPlayerColor(2);
    EXPECT_EQ(other->objectMult->GetBackupAgent(), gc->backupAgent2) << "the first four keep their slots";
}

// The host runs the kill for a killer who plays on another machine. Each of the two items is sent
// as one RpcItemFunction; the host also counts the ammo kill on its own copy, but leaves the
// health to the killer's machine.
TEST_F(StatsAndSpawnsTest, AnotherMachinesKillerTakesItsAmmoBonusOnTheHostToo) {
    for (const char* name : {"KillProfiterAmmo", "KillProfiterHealth"}) {
        other->inventory->AddItem(InvItem::Create(name, 1));
    }
    // Taking 20 off first leaves room for a heal, so that an unchanged figure later means that no
    // health was given and not that there was none to give.
    other->statusEffects->ChangeHealth(-20);
    const float health = other->health;
    // The killer is found through the victim: the bonus is started on the person who was killed,
    // and lastHitByAgent names who takes it.
    cop->lastHitByAgent = other;
    SentCalls& calls = sentCalls();
    calls = {.keep = true};
    cop->statusEffects->ActivateKillProfiter();
    // The names are copied because sentCalls() hands out a reference, and the next line empties
    // the record behind it.
    const List<std::string> names = calls.names;
    calls = {};
    EXPECT_EQ(names.count([](const std::string& name) { return name == "RpcItemFunction"; }), 2);
    EXPECT_EQ(other->statusEffects->killProfiterAmmoCount, 1) << "the host's copy counts the kill for the ammo";
    EXPECT_FLOAT_EQ(other->health, health) << "the health comes only on the killer's own machine";

    other->objectMult->OnRpcItemFunction("KillProfiterHealth");
    EXPECT_FLOAT_EQ(other->health, health) << "the host does not run it again";
    // The call is the one that the host ignored just above; only the role of this peer differs.
    // Run as a client it adds 5.
    asClient([&] { other->objectMult->OnRpcItemFunction("KillProfiterHealth"); });
    EXPECT_FLOAT_EQ(other->health, health + 5);
}

TEST_F(StatsAndSpawnsTest, DamageFromAClientCannotBeNegativeAndAnObjectThatAccumulatesAddsItUp) {
    const Ref<ObjectReal> box = gc->spawnerMain->spawnObjectReal(Vec3{at(0, 3).x, at(0, 3).y, 0}, {}, "Crate", {});
    runFrames(1);
    ASSERT_TRUE(box);
    // Accumulating from a total of 0 makes each step readable: -40 leaves 0, then 3 and 4 give 7.
    // An object that did not accumulate could not be expected to show the sum.
    box->setDamageAccumulates(true);
    box->setDamageTotal(0);
    other->objectMult->OnCmdDamageObject(box->objectNetID, -40);
    EXPECT_FLOAT_EQ(box->damageTotal(), 0) << "a negative amount would repair it";
    other->objectMult->OnCmdDamageObject(box->objectNetID, 3);
    other->objectMult->OnCmdDamageObject(box->objectNetID, 4);
    EXPECT_FLOAT_EQ(box->damageTotal(), 7);
    EXPECT_EQ(box->lastHitByAgent, other);
    // The other two damage calls keep the same rule for negative amounts. The total stays at 7,
    // and the last hitter is still the second player, so the refused report made in the person's
    // name leaves no trace of that person.
    other->objectMult->OnCmdDamageObjectNPC(cop->objectNetID, box->objectNetID, -5);
    other->objectMult->OnCmdDamageSimpleObject(box->node()->position().xy(), -5);
    EXPECT_FLOAT_EQ(box->damageTotal(), 7);
    EXPECT_EQ(box->lastHitByAgent, other);
}

TEST_F(StatsAndSpawnsTest, ExplosionTypesAndScreenEffectsTravelAsTheirBytes) {
    // Codes 1 to 14 have a name; 0 and the codes from 15 up give an empty string. The loop runs on
    // to 19 to cover some codes past the end. The cast to int makes a failure print a number,
    // since a std::uint8_t would print as a character.
    for (std::uint8_t code = 0; code < 20; ++code) {
        const std::string type = ObjectMult::GetExplosionType(code);
        EXPECT_EQ(type.empty(), code == 0 || code > 14) << int(code);
    }
    EXPECT_EQ(ObjectMult::GetExplosionType(14), "Stomp");
    EXPECT_EQ(ObjectMult::GetExplosionType(1), "Normal");
    EXPECT_EQ(sent([&] { player->objectMult->SpawnScreenEffect("Blindenizer"); }), "RpcScreenEffect");
    EXPECT_EQ(sentAsClient([&] { player->objectMult->SpawnScreenEffect("Nothing"); }), "CmdScreenEffect");
}

TEST_F(StatsAndSpawnsTest, AScreenEffectShowsOnEveryPeerButTheOneWhosePlayerMadeIt) {
    // Whether an effect was shown is read from the fader's animator state. The two calls that must
    // show nothing come first, because they need a fader that has not yet entered FadeSplit; the
    // call that does enter it comes last.
    const Ref<Animator> fader = gc->mainGUI->faderReal->node()->get<Animator>();
    ASSERT_TRUE(fader);
    player->objectMult->OnRpcScreenEffect(2);
    EXPECT_FALSE(fader->isInState("FadeSplit")) << "this screen showed its own already";
    other->objectMult->OnRpcScreenEffect(4);
    EXPECT_FALSE(fader->isInState("FadeSplit")) << "a code past the table shows nothing";
    other->objectMult->OnRpcScreenEffect(2);
    EXPECT_TRUE(fader->isInState("FadeSplit")) << "the host shows another player's, with no test for the server";
    runFrames(2);
}

// The explosion's id is what prevents doubles. The command makes 4242, so its echo finds that id
// taken and adds nothing. For 4243 the first Rpc makes the explosion and the second finds it
// there. Both roles share one explosion list here, since one process plays host and client in
// turn.
TEST_F(StatsAndSpawnsTest, AClientsExplosionIsSpawnedOnceOnTheServerAndNotAgainByItsEcho) {
    const Vec2 where = at(0, 2);
    other->objectMult->OnCmdSpawnExplosion(other->objectNetID, where, 1, true, 4242, false);
    EXPECT_EQ(explosionsWith(4242), 1);
    gc->serverPlayer = false;
    player->objectMult->OnRpcSpawnExplosion(other->objectNetID, where, 1, true, 4242, false, false);
    player->objectMult->OnRpcSpawnExplosion(other->objectNetID, where, 1, true, 4243, false, false);
    player->objectMult->OnRpcSpawnExplosion(other->objectNetID, where, 1, true, 4243, false, false);
    gc->serverPlayer = true;
    EXPECT_EQ(explosionsWith(4242), 1) << "a client holds it already";
    EXPECT_EQ(explosionsWith(4243), 1) << "the same id twice is one explosion";
    other->objectMult->OnCmdSpawnExplosion(other->objectNetID, {-1000, -1000}, 1, true, 4244, false);
    EXPECT_EQ(explosionsWith(4244), 0) << "off the floor";

    const float before = cop->health;
    other->objectMult->OnCmdExplosionHitObject(cop->objectNetID, 31337);
    EXPECT_FLOAT_EQ(cop->health, before) << "an explosion the server does not hold hits nothing";
    runFrames(30);
}

TEST_F(StatsAndSpawnsTest, AClientAsksForItsOwnPlayersBlastAndForAnothersOnlyWhenTheHostMustHitWithIt) {
    const Ref<Explosion> blast = gc->spawnerMain->SpawnExplosion(player, Vec3{at(0, 20), 0}, "Big");
    ASSERT_TRUE(blast);
    const Vec2 where = blast->node()->position().xy();
    // What the blast's announcement sends when this peer plays a client.
    const auto announced = [&] {
        return callsSentBy([&] { asClient([&] { player->objectMult->SpawnExplosion(blast); }); });
    };
    struct Row {
        const char* what;
        bool byOther;
        bool mustHitOnServer;
        bool mustSpawnOnClients;
        bool asked;
        bool asksForHit;
    };
    // The rows follow one rule. A blast that the host spawns everywhere is never asked for.
    // Otherwise the client asks for its own player's blast, and for another's only when the host
    // must hit with it. The wish for the hit goes along only with its own player's: the fifth row
    // is asked for, but carries false.
    for (const Row row : {
             Row{"its own player's", false, false, false, true, false},
             Row{"its own player's, for the host to hit with", false, true, false, true, true},
             Row{"its own player's, that the host spawns everywhere", false, true, true, false, false},
             Row{"another player's", true, false, false, false, false},
             Row{"another player's, for the host to hit with", true, true, false, true, false},
             Row{"another player's, that the host spawns everywhere", true, true, true, false, false},
         }) {
        SCOPED_TRACE(row.what);
        const Ref<Agent> causer = row.byOther ? other : player;
        // One blast serves all six rows, so the fields that vary, and those that the expected
        // arguments depend on, are written anew each time. No row then leans on what the one
        // before it left.
        blast->agent = causer;
        blast->mustHitOnServer = row.mustHitOnServer;
        blast->mustSpawnOnClients = row.mustSpawnOnClients;
        blast->immediateHit = true;
        blast->explosionNetID = 4400;
        const SentCalls sent = announced();
        if (!row.asked) {
            EXPECT_TRUE(sent.names.empty());
            continue;
        }
        // This has to be an ASSERT, since the lines after it read the first entry.
        ASSERT_EQ(sent.names.size(), 1);
        EXPECT_EQ(sent.names[0], "CmdSpawnExplosion");
        // The kind is wrapped in std::uint8_t so that the expected bytes hold a single byte for
        // it; a plain 2 would be an int. "Big" travels as 2.
        EXPECT_EQ(sent.arguments[0],
                  argumentsOf(causer->objectNetID, where, std::uint8_t{2}, true, 4400, row.asksForHit));
    }

    blast->agent = {};
    EXPECT_TRUE(announced().names.empty()) << "a blast of no one's";
    blast->agent = player;
    blast->mustHitOnServer = false;
    blast->mustSpawnOnClients = false;
    // An id of -1 stands for none, and the announcement must draw one from 0 to 9999. The draw is
    // written back to the blast, so the expected arguments further down can only be put together
    // after the call.
    blast->explosionNetID = -1;
    blast->explosionType = "NoSuchBlast";
    const SentCalls sent = announced();
    EXPECT_GE(blast->explosionNetID, 0) << "a blast without an id draws one";
    EXPECT_LT(blast->explosionNetID, 10000);
    ASSERT_EQ(sent.arguments.size(), 1);
    EXPECT_EQ(sent.arguments[0],
              argumentsOf(player->objectNetID, where, std::uint8_t{0}, true, blast->explosionNetID, false))
        << "a kind past the table travels as nothing";
    runFrames(30);
}

/// Fire ids are drawn below this.
constexpr int kFireIDs = 10000;

/// The id that a fire's request drew for it, which travels behind its place, what burns and whether nothing does.
int fireNetIDIn(const std::string& arguments) {
    // The bytes carry no field names, so the reads must follow the order of writing, and each one
    // moves the reader on. The place, the burning thing's id and the flag are read only to be
    // passed over; the two flags behind the fire's id stay unread.
    WireReader reader(arguments);
    reader.vec2();
    reader.u32();
    reader.boolean();
    return static_cast<int>(reader.u32());
}

// A request goes out only for the client's own player's fire and only when something burns. What
// burns is named by a network id: its own, that of the thing it is part of, or 0 for a wall.
TEST_F(StatsAndSpawnsTest, AClientAsksForItsOwnPlayersFireOnWhatBurnsNamingItOrTheThingItIsPartOf) {
    const std::uint32_t copID = cop->get<NetworkIdentity>()->netId;
    const Ref<Node> part = cop->node()->addChild("Part");
    // The wall hangs under the same person as the part does, so an id could be found above it too.
    // Only its tag differs, which shows that the tag is what makes it travel as 0.
    const Ref<Node> wall = cop->node()->addChild("Wall");
    wall->tag = "Wall";
    const Vec2 firePos = at(1, 1);
    // The one call that the fire's request sends, checked against the arguments that it should carry.
    const auto asked = [&](const Ref<Agent>& fireAgent, const Ref<Node>& burning, std::uint32_t burningID) {
        const SentCalls sent = callsSentBy([&] {
            asClient([&] { player->objectMult->SpawnFire({}, fireAgent, firePos, burning, true, false, true); });
        });
        if (sent.names.empty()) {
            return std::string("none");
        }
        if (sent.names != List<std::string>{"CmdSpawnFire"}) {
            return join(sent.names, ", ");
        }
        // The fire's id is drawn during the call and cannot be known beforehand. It is taken out
        // of the sent bytes, checked for its range alone and then put into the expected arguments,
        // so that everything else can be compared exactly.
        const int fireNetID = fireNetIDIn(sent.arguments[0]);
        EXPECT_GE(fireNetID, 0);
        EXPECT_LT(fireNetID, kFireIDs);
        const std::string expected = argumentsOf(firePos, burningID, true, fireNetID, false, true);
        return sent.arguments[0] == expected ? std::string("asked") : std::string("asked with other arguments");
    };
    EXPECT_EQ(asked(player, cop->node(), copID), "asked");
    EXPECT_EQ(asked(player, part, copID), "asked") << "a part without an id of its own goes as what it is part of";
    EXPECT_EQ(asked(player, wall, 0), "asked") << "a wall goes as nothing";
    EXPECT_EQ(asked(player, {}, 0), "none") << "a fire on the floor is not asked for";
    EXPECT_EQ(asked(other, cop->node(), copID), "none") << "another player's fire is that player's to ask for";
    runFrames(2);
}

// A client's own blast whose hits the server works out shows there when the server's word of it comes, hits nothing
// there and goes as any blast goes.
TEST_F(StatsAndSpawnsTest, AClientShowsItsOwnBlastThatTheServerHitsWithWithoutAHitCircleUntilItEnds) {
    // The sixth value is true here, while the echo test above passes false. It marks a blast whose
    // hits the server works out, so the client's copy is there to be seen: its circle is off and
    // immediateHit is false.
    asClient(
        [&] { player->objectMult->OnRpcSpawnExplosion(player->objectNetID, at(0, 2), 1, true, 4300, true, false); });
    Ref<Explosion> shown;
    for (const Ref<Explosion>& explosion : gc->explosionList) {
        if (explosion && explosion->explosionNetID == 4300) {
            shown = explosion;
        }
    }
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->circleCollider2D->isActiveAndEnabled()) << "no hit circle";
    EXPECT_FALSE(shown->immediateHit);
    // Without a hit circle the blast must still run out by itself; the count of 0 after five
    // seconds shows that it does not linger in the list.
    runFor(5s);
    EXPECT_EQ(explosionsWith(4300), 0) << "it has gone";
}

TEST_F(StatsAndSpawnsTest, AClientSendsOnlyItsOwnPlayersParticleEffectsAndReplaysTheHostsWithoutAnEcho) {
    List<std::string> lines;
    // The log is watched because an empty list of calls proves too little: a command that was
    // tried and refused would send nothing either. Only the missing line shows that the client did
    // not try.
    const int listener = addLogListener([&](LogLevel, std::string_view text) { lines.add(std::string(text)); });
    const Vec3 where{at(0, 2), 0};
    EXPECT_EQ(sentAsClient([&] { player->SpawnParticleEffect("Spawn", where); }), "CmdSpawnParticleEffect");
    for (const Ref<Agent>& agent : {other, cop}) {
        // On a client only its own player's component is its own.
        agent->get<NetworkIdentity>()->hasAuthority = false;
        EXPECT_EQ(sentAsClient([&] { agent->SpawnParticleEffect("Spawn", where); }), "") << agent->agentName();
        // The host's effect on another player or a person of the floor, as this client replays it.
        gc->serverPlayer = false;
        // Replaying the host's effect must not send it back as a command. A try at that would show
        // up in the watched log, as these components have no authority.
        agent->objectMultPlayfield->OnRpcSpawnParticleEffect(6, where.xy(), 0, false, 0);
        gc->serverPlayer = true;
    }
    // The listener holds a reference to the local list, so it must be taken off before the test
    // returns.
    removeLogListener(listener);
    EXPECT_FALSE(lines.any([](const std::string& line) { return contains(line, "CmdSpawnParticleEffect"); }))
        << "a command through a component that the client does not own is refused with a line";
}

TEST_F(StatsAndSpawnsTest, AGasFromAClientKeepsOnlyStatusEffects) {
    List<std::string> slots = {"Poisoned", "", "NoSuchEffect", "Confused"};
    // The list is filled up with blanks to ten entries. Of those, the blanks and the unknown name
    // are dropped and the rest keep their order, which leaves Poisoned and Confused.
    while (slots.size() < 10) {
        slots.add("");
    }
    const int gases = gc->gasesList.size();
    other->objectMult->OnCmdSpawnGas(0, at(0, -2), slots);
    EXPECT_EQ(gc->gasesList.size(), gases) << "a gas comes from something";
    other->objectMult->OnCmdSpawnGas(cop->objectNetID, at(0, -2), slots);
    ASSERT_EQ(gc->gasesList.size(), gases + 1);
    EXPECT_EQ(gc->gasesList.last()->contents, (List<std::string>{"Poisoned", "Confused"}));
    // The gas came from the person, but it is credited to the player whose hub took the command.
    EXPECT_EQ(gc->gasesList.last()->agent, other);
}

// A client sets a thing without a network id of its own alight by where it stands; where nothing stands, nothing burns.
TEST_F(StatsAndSpawnsTest, AClientsFireOnASimpleThingFindsItByItsPlaceAndNothingBurnsWhereNothingStands) {
    // The inner lambda copies the id, because it outlives the call that made it. The same test
    // serves for counting and for finding.
    const auto withID = [](int id) { return [id](const Ref<Fire>& fire) { return fire && fire->fireNetID == id; }; };
    const auto firesWith = [&](int id) { return gc->firesList.count(withID(id)); };
    // The same place is tried before and after the bush stands there, under two ids, so the bush
    // is the only thing that can explain the second fire.
    other->objectMult->OnCmdSpawnFireSimple(at(-2, -3), 7001);
    EXPECT_EQ(firesWith(7001), 0);

    const Ref<ObjectReal> bush = spawnObject("Bush", at(-2, -3));
    runFrames(1);
    ASSERT_TRUE(bush->simpleObject);
    other->objectMult->OnCmdSpawnFireSimple(bush->tr->position().xy(), 7002);
    ASSERT_EQ(firesWith(7002), 1);
    const Ref<Fire> fire = gc->firesList.find(withID(7002));
    EXPECT_EQ(fire->burningObject, bush->node());
    EXPECT_EQ(fire->agent, other);
}

// The amount in the command is only the client's claim. With no debt effect on the server's copy,
// 51 brings nobody; with InDebt3 the same 51 brings two, and a repeat brings no more.
TEST_F(StatsAndSpawnsTest, AssassinsComeOnlyForADebtTheServerSeesAndOncePerFloor) {
    const int before = agentsNamed("Assassin");
    other->objectMult->OnCmdSpawnAssassins(51);
    EXPECT_EQ(agentsNamed("Assassin"), before) << "the server's copy owes nothing";
    other->statusEffects->AddStatusEffect("InDebt3");
    other->objectMult->OnCmdSpawnAssassins(51);
    EXPECT_EQ(agentsNamed("Assassin"), before + 2);
    other->objectMult->OnCmdSpawnAssassins(51);
    EXPECT_EQ(agentsNamed("Assassin"), before + 2) << "once a floor";

    player->statusEffects->AddStatusEffect("InDebt3");
    // The claim is close to the top of a 32-bit int. The check is an upper bound: the two who came
    // for the first player, and ten more at most.
    player->objectMult->OnCmdSpawnAssassins(2000000000);
    EXPECT_LE(agentsNamed("Assassin"), before + 2 + 10) << "a forged debt brings ten at most";
}

TEST_F(StatsAndSpawnsTest, AClientMayAskOnlyForWhatItsPlayersItemsMakeBesideIt) {
    const Vec2 beside = other->tr->position().xy() + Vec2(0.5F, 0.5F);
    const std::uint32_t self = other->objectNetID;
    struct Request {
        Vec2 place;
        std::uint32_t cameFrom;
        std::string agentType;
        std::string spawnType;
        std::string_view why;
    };
    // The row with no hologram held is exactly the request that succeeds further down once the
    // item is given, so holding the item is what decides it.
    const Request forged[] = {
        {beside, self, "NoSuchAgent", "Hologram", "no such agent"},
        {{1e6F, 0}, self, "Hologram", "Hologram", "off the floor"},
        {beside, self, "Cop", "", "a spawn of the host's own"},
        {beside, self, "Cop", "CloneMachine", "a machine's, which the host runs"},
        {beside, self, "Cop", "Hologram", "a hologram is a hologram"},
        {beside, self, "Cop", "FriendPhone", "a friend is of its caller's kind"},
        {beside, cop->objectNetID, "Hologram", "Hologram", "from someone else"},
        {beside, 0, "Hologram", "Hologram", "from no one"},
        {beside + Vec2(9, 0), self, "Hologram", "Hologram", "far from its player"},
        {beside, self, "Hologram", "Hologram", "with no hologram held"},
        {beside, self, "Zombie", "Necronomicon", "with no gravestone near"},
    };
    // The count is taken once, before the loop, and each request gets a frame to take effect
    // before it is compared.
    const int agents = gc->agentList.size();
    for (const Request& request : forged) {
        other->objectMult->OnCmdSpawnAgent(request.place, request.cameFrom, request.agentType, request.spawnType);
        runFrames(1);
        EXPECT_EQ(gc->agentList.size(), agents) << request.why;
    }

    give(other, "HologramItem");
    other->objectMult->OnCmdSpawnAgent(beside, self, "Hologram", "Hologram");
    runFrames(1);
    EXPECT_EQ(agentsNamed("Hologram"), 1);

    const Vec2 grave = other->tr->position().xy() + Vec2(0, 5);
    ASSERT_TRUE(spawnObject("Gravestone", grave));
    for (int i = 0; i < 5; ++i) {
        // The spot lies 2.5 across and 2.5 up from the player, with the gravestone 5 up, so it is
        // about 3.5 from both. Five requests are made and four zombies come.
        other->objectMult->OnCmdSpawnAgent(grave + Vec2(2.5F, -2.5F), self, "Zombie", "Necronomicon");
    }
    runFrames(1);
    EXPECT_EQ(agentsNamed("Zombie"), 4) << "one book's worth: its user may lead no more";
    // The kind suits this caller and the place is near, so the full following is what refuses the
    // friend. The one Hobo counted was there already.
    other->objectMult->OnCmdSpawnAgent(beside, self, "Hobo", "FriendPhone");
    runFrames(1);
    EXPECT_EQ(agentsNamed("Hobo"), 1) << "no friends come to a full following";
}

}  // namespace
}  // namespace gorvanth
