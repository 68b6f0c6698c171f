// What the agent hub sends when health, maximum health, status effects and melee swings change, on a host and as a
// client would, and that an offline game sends nothing.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "level/spawner_main.h"
#include "net/combat/combat_online_fixture.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "progression/unlock.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "weapons/melee.h"

namespace gorvanth {
namespace {

// Checks which changes the agent hub passes on, mostly by counting the calls a step sends, first
// as the host and then with gc->serverPlayer turned off for that step. The test of the health
// report goes further and compares the call's name and all its arguments with ones written by the
// same writer. Fields such as isDummy, loadComplete and the melee flags decide the outcome, and
// they stay as set until a test changes them, so the steps of a test depend on their order. The
// last test runs the same changes without a host and expects no call at all.
class HostWrapperTest : public HostAndCopTest {
protected:
    /// How many calls the step sends.
    static int sends(const std::function<void()>& step) {
        // The counter is a running total, so only the difference belongs to the step; calls sent
        // while frames run between steps do not disturb it.
        const int before = callCounts().sent;
        step();
        return callCounts().sent - before;
    }

    /// How many calls the step sends when this peer takes the part of a client; the host's own client carries them.
    static int sendsAsClient(const std::function<void()>& step) {
        int sent = 0;
        asClient([&] { sent = sends(step); });
        return sent;
    }
};

TEST_F(HostWrapperTest, TheServerPassesOnEveryHealthChangeAndAClientOnlyItsOwnOrAnNpcs) {
    EXPECT_EQ(sends([&] { cop->objectMult->ChangeHealth(-5, nullptr, 0, -5); }), 1);
    EXPECT_EQ(sends([&] { player->objectMult->ChangeHealth(0, nullptr, 0, 0); }), 1) << "even with no change";

    struct Row {
        const char* what;
        bool ofPlayer;
        std::uint32_t cameFromClient;
        int sent;
    };
    // The number decides for the own player alone: with 1 the change goes out, with 0 it does not.
    // The cop's change goes out with either.
    for (const Row row : {Row{"own player, from this client", true, 1, 1}, Row{"own player, not from it", true, 0, 0},
                          Row{"an npc", false, 0, 1}, Row{"an npc, from this client", false, 1, 1}}) {
        SCOPED_TRACE(row.what);
        const Ref<Agent> hurt = row.ofPlayer ? player : cop;
        EXPECT_EQ(sendsAsClient([&] { hurt->objectMult->ChangeHealth(-3.9f, player, row.cameFromClient, -0.5f); }),
                  row.sent);
    }
    const Ref<Agent> otherPlayer = spawnAgent("Hobo", at(0, 3));
    // This makes the Hobo a player who is not this peer's own; as a plain npc it would send one
    // call, as the cop does in the rows above.
    otherPlayer->isPlayer = 2;
    EXPECT_EQ(sendsAsClient([&] { otherPlayer->objectMult->ChangeHealth(-3, nullptr, 0, -3); }), 0)
        << "another client's player is that client's business";
    runFrames(2);
}

TEST_F(HostWrapperTest, AClientsHealthReportCarriesWholeAmountsTheDamagersNameAndTheFlagOfItsOwnWeapon) {
    // The one call that a client's health change sends.
    const auto reported = [&](const Ref<Agent>& hurt, const Ref<PlayfieldObject>& damager, std::uint32_t fromClient) {
        // The recording wraps the client's part, and the result is the name and arguments as one
        // string, so a difference in any argument fails the comparison.
        return theCallSentBy(
            [&] { asClient([&] { hurt->objectMult->ChangeHealth(-3.9f, damager, fromClient, -0.5f); }); });
    };
    const auto npcReport = [&](std::string_view name, std::uint8_t flag, std::uint32_t hitter) {
        // The amounts -3.9 and -0.5 are cut toward zero, to -3 and 0; rounding the first would
        // give -4.
        return "CmdChangeHealthNPC:" +
               argumentsOf(cop->objectNetID, -3, std::string(name), 0, flag, hitter, cop->deathMethod);
    };
    const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet(Vec3{at(0, 30), 0}, bulletStatus::Normal, cop);
    ASSERT_TRUE(bullet);
    const std::string bulletName = bullet->objectName();
    const Ref<Melee> melee = player->melee;
    cop->deathMethod = "Bullet";

    EXPECT_EQ(reported(cop, nullptr, 0), npcReport("", 0, 0)) << "no damager, no hitter: both go as nothing";
    // The hitter comes from this field and not from the damager passed in, so the later reports on
    // the cop carry the player's id whatever the damager is.
    cop->justHitByAgent2 = player;
    melee->successfullyBackstabbed = true;
    EXPECT_EQ(reported(cop, nullptr, 0), npcReport("", 1, player->objectNetID))
        << "the local player's backstab marks whatever it reports";
    bullet->rubber = true;
    EXPECT_EQ(reported(cop, bullet, 0), npcReport(bulletName, 2, player->objectNetID)) << "a rubber bullet outranks it";
    // With rubber off, the flag falls back from 2 to 1, because the backstab set earlier still
    // stands.
    bullet->rubber = false;
    bullet->bulletType = bulletStatus::ZombieSpit;
    EXPECT_EQ(reported(cop, bullet, 0), npcReport("ZombieSpit", 1, player->objectNetID))
        << "zombie spit goes by its kind, whatever the bullet is called";
    melee->successfullyBackstabbed = false;
    melee->successfullySleepKilled = true;
    // The own player's report is shorter: it has no net id, hitter or death method. The number
    // passed must not be 0 here, or this client would send nothing for its own player.
    EXPECT_EQ(reported(player, nullptr, player->objectNetID),
              "CmdChangeHealth:" + argumentsOf(-3, std::string(), 0, std::uint8_t{1}))
        << "the own player's change goes on its own hub, and a sleep kill is marked as a backstab is";
    melee->successfullySleepKilled = false;
    bullet->DestroyMe(true);
    runFrames(2);
}

TEST_F(HostWrapperTest, TheMaximumHealthKeepsOneByteInItsLaneAndTravelsWhole) {
    player->healthMax = 3000.9f;
    EXPECT_EQ(sends([&] { player->objectMult->ChangeHealthMax(); }), 1);
    // The lane holds one byte: 3000.9 becomes 3000, and 3000 less 11 times 256 leaves 184.
    EXPECT_EQ(player->oma->healthMax(), 3000 % 256);

    gc->loadComplete = false;
    cop->healthMax = 40;
    EXPECT_EQ(sends([&] { cop->objectMult->ChangeHealthMax(); }), 0) << "before the floor has loaded";
    // The lane is written even while the call is held back, so the two are checked apart.
    EXPECT_EQ(cop->oma->healthMax(), 40);
    gc->loadComplete = true;
    EXPECT_EQ(sends([&] { cop->objectMult->ChangeHealthMax(); }), 1);
    EXPECT_EQ(sendsAsClient([&] { cop->objectMult->ChangeHealthMax(); }), 0) << "a client speaks for its own player";
    EXPECT_EQ(sendsAsClient([&] { player->objectMult->ChangeHealthMax(); }), 1);

    cop->isDummy = true;
    // A value of 90 that never reaches the lane shows that a dummy skips both the write and the
    // call; the lane still has the 40 from before.
    cop->healthMax = 90;
    EXPECT_EQ(sends([&] { cop->objectMult->ChangeHealthMax(); }), 0);
    EXPECT_EQ(cop->oma->healthMax(), 40) << "the dummy's lane is left alone";
    runFrames(2);
}

TEST_F(HostWrapperTest, StatusEffectsGoOutFromTheServerForAnyoneAndFromAClientForItsOwnPlayer) {
    EXPECT_EQ(sends([&] { cop->objectMult->AddStatusEffect("Slow", true, player, 0, false, -1); }), 1);
    EXPECT_EQ(sends([&] { cop->objectMult->RemoveStatusEffect("Slow", true, 0); }), 1);
    const std::uint32_t fromClient = player->objectNetID;
    EXPECT_EQ(sendsAsClient([&] { player->objectMult->AddStatusEffect("Slow", false, nullptr, fromClient, false, 5); }),
              1);
    EXPECT_EQ(sendsAsClient([&] { player->objectMult->RemoveStatusEffect("Slow", false, fromClient); }), 1);
    // The same call as the one above that was sent, but with 0 in place of the client's id: the
    // effect did not start here, so it is not reported.
    EXPECT_EQ(sendsAsClient([&] { player->objectMult->AddStatusEffect("Slow", false, nullptr, 0, false, 5); }), 0);
    EXPECT_EQ(sendsAsClient([&] { cop->objectMult->RemoveStatusEffect("Slow", false, fromClient); }), 0)
        << "an npc's effects are the server's";

    cop->isDummy = true;
    EXPECT_EQ(sends([&] { cop->objectMult->AddStatusEffect("Slow", true, nullptr, 0, false, -1); }), 0);
    EXPECT_EQ(sends([&] { cop->objectMult->RemoveStatusEffect("Slow", true, 0); }), 0);
    runFrames(2);
}

TEST_F(HostWrapperTest, ASwingNamesItsTargetOrAPointAheadAndLeavesTheWeaponWhereItWas) {
    EXPECT_EQ(sends([&] { player->objectMult->MultAttackMelee(cop, false, false); }), 1);
    const Ref<Node> container = player->melee->meleeContainer2Tr;
    // The position is read before the swing without a target and compared after it, since finding
    // the point ahead must not leave the container displaced.
    const Vec3 home = container->localPosition();
    EXPECT_EQ(sends([&] { player->objectMult->MultAttackMelee(nullptr, true, true); }), 1);
    EXPECT_EQ(container->localPosition(), home);
    EXPECT_EQ(sendsAsClient([&] { cop->objectMult->MultAttackMelee(player, false, false); }), 1)
        << "an npc's swing goes through the local player's hub";
    EXPECT_EQ(sendsAsClient([&] { cop->objectMult->MultAttackMelee(nullptr, false, false); }), 1);
    runFrames(2);
}

TEST_F(HostWrapperTest, TheServerDrawsFourCharactersAmongTheUnlockedOnesThatAreStillAvailable) {
    List<Shared<Unlock>>& unlocks = gc->sessionDataBig->unlocks;
    // None of the three may end up in the list: Cop2 although it is an unlocked Agent, Zombie
    // because its flag is false, NotACharacter because it is not of the Agent kind.
    unlocks.add(makeShared<Unlock>("Cop2", "Agent", true));
    unlocks.add(makeShared<Unlock>("Zombie", "Agent", false));
    unlocks.add(makeShared<Unlock>("NotACharacter", "Item", true));
    List<std::string>& available = gc->sessionData->availableAgentsNewCharacterEveryLevel;
    available.clear();
    ObjectMult& hub = *player->objectMult;

    hub.SetNewCharacterEveryLevel();
    EXPECT_TRUE(available.empty()) << "without the challenge nothing is drawn";
    EXPECT_EQ(hub.setNewChar1, "");

    gc->challenges->add("NewCharacterEveryLevel");
    hub.SetNewCharacterEveryLevel();
    // The list was empty before this call, so the draw itself has filled it.
    ASSERT_FALSE(available.empty());
    EXPECT_FALSE(available.contains("Cop2"));
    EXPECT_FALSE(available.contains("Zombie"));
    EXPECT_FALSE(available.contains("NotACharacter"));
    for (const std::string* drawn : {&hub.setNewChar1, &hub.setNewChar2, &hub.setNewChar3, &hub.setNewChar4}) {
        EXPECT_TRUE(available.contains(*drawn)) << *drawn;
    }

    // One name is left for four draws, so the same character may be drawn more than once, and a
    // list that is not empty is used as it is instead of being filled again.
    available = {"Soldier"};
    hub.SetNewCharacterEveryLevel();
    for (const std::string* drawn : {&hub.setNewChar1, &hub.setNewChar2, &hub.setNewChar3, &hub.setNewChar4}) {
        EXPECT_EQ(*drawn, "Soldier") << "only what is left in the list";
    }
}

TEST_F(GameTest, AnOfflineGameSendsNothingForItsHealthEffectsSwingsAndCharacters) {
    const Ref<Agent> player = startInArena("Soldier");
    runFrames(2);
    const Ref<Agent> cop = spawnAgent("Cop", at(3));
    // With the challenge on, the empty setNewChar1 at the end can only come from the game being
    // offline.
    gc->challenges->add("NewCharacterEveryLevel");
    // Taken after the set-up, so that only the hub's calls below are counted.
    const int sent = callCounts().sent;
    ObjectMult& hub = *player->objectMult;
    player->healthMax = 60;
    hub.ChangeHealthMax();
    hub.ChangeHealth(-5, cop, 0, -5);
    hub.AddStatusEffect("Slow", true, cop, 0, false, -1);
    hub.RemoveStatusEffect("Slow", true, 0);
    hub.MultAttackMelee(cop, false, false);
    hub.SetNewCharacterEveryLevel();
    EXPECT_EQ(callCounts().sent, sent);
    EXPECT_EQ(hub.setNewChar1, "");
    EXPECT_NE(player->oma->healthMax(), 60) << "the lane is written only online";
}

}  // namespace
}  // namespace gorvanth
