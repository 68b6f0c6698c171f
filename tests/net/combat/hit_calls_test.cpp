// Hits that a client reports, as the server takes them: it puts the hit agent where the client saw it, runs the
// weapon's own hit and knocks it back; reports off the floor, of bullets that are gone or of NPCs that the client does
// not drive change nothing. Jumps, water and knock-backs of a client's player, too.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/combat.h"
#include "core/game_controller.h"
#include "engine/base/log.h"
#include "engine/net/wire.h"
#include "engine/physics/rigid_body.h"
#include "level/spawner_main.h"
#include "net/call_records.h"
#include "net/combat/combat_online_fixture.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_transform.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "weapons/bullet.h"
#include "weapons/fire.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"

namespace gorvanth {
namespace {

class HitCallsTest : public CombatOnlineTest {
protected:
    Ref<Bullet> bulletOf(Ref<Agent> shooter, int id) {
        const Ref<Bullet> bullet =
            gc->spawnerMain->SpawnBullet(shooter->node()->position(), bulletStatus::Normal, shooter, id);
        bullet->bulletNetID = id;
        return bullet;
    }
};

TEST_F(HitCallsTest, ABulletReportPutsTheAgentWhereTheClientSawItAndRecordsTheShooter) {
    bulletOf(other, 77);
    const Vec2 seen = cop->node()->position().xy() + Vec2{0.5f, 0};
    other->objectMult->OnCmdBulletHitAgent(cop->objectNetID, 77, {}, 100, seen, {1, 0});
    EXPECT_EQ(cop->node()->position().xy(), seen);
    EXPECT_EQ(cop->lastHitByAgent, other);
    EXPECT_EQ(cop->justHitByAgent2, other);

    // Strength 0 neither moves nor knocks; a point off the floor drops the report.
    bulletOf(other, 78);
    const Vec3 stands = cop->node()->position();
    other->objectMult->OnCmdBulletHitAgent(cop->objectNetID, 78, {}, 0, seen + Vec2{3, 3}, {});
    EXPECT_EQ(cop->node()->position(), stands);
    const float now = cop->health;
    bulletOf(other, 79);
    LoggedLines log;
    other->objectMult->OnCmdBulletHitAgent(cop->objectNetID, 79, {}, 100, {-500, 20}, {});
    EXPECT_FLOAT_EQ(cop->health, now);
    EXPECT_EQ(cop->node()->position(), stands);
    EXPECT_TRUE(log.has("CmdBulletHitAgent from")) << "the refusal is logged";
}

TEST_F(HitCallsTest, ABulletThatIsGoneHitsNothingButStillPutsOutAFire) {
    LoggedLines log;
    const float before = cop->health;
    other->objectMult->OnCmdBulletHitAgent(cop->objectNetID, 5555, {}, 100, cop->node()->position().xy(), {});
    EXPECT_TRUE(log.has("Couldn't find bullet"));
    EXPECT_FLOAT_EQ(cop->health, before);
    EXPECT_FALSE(cop->lastHitByAgent);

    const Ref<Fire> fire = gc->spawnerMain->SpawnFire(player, Vec3{at(1, 1).x, at(1, 1).y, 0}, {});
    runFrames(1);
    ASSERT_TRUE(fire);
    ASSERT_NE(fire->objectNetID, 0u);
    const int damaged = fire->timesDamaged();
    other->objectMult->OnCmdFireAddTimesDamaged(fire->objectNetID, -3);
    EXPECT_EQ(fire->timesDamaged(), damaged) << "a negative count would feed the fire";
    other->objectMult->BulletHitFire(other, fire, 5556);
    EXPECT_TRUE(fire->puttingOutFire);
}

TEST_F(HitCallsTest, AMeleeReportRecordsTheAttackerAndSkipsTheKnockbackOfAnAgentThatLerps) {
    const Vec2 seen = cop->node()->position().xy() + Vec2{0, 0.3f};
    cop->testingNewClientLerps = true;
    other->objectMult->OnCmdMeleeHitAgent(cop->objectNetID, {}, 400, seen, {50, 0});
    runFrames(1);
    EXPECT_EQ(cop->lastHitByAgent, other);
    EXPECT_NEAR(cop->node()->position().x, seen.x, 0.05f) << "no knockback moved it on";
}

// A client's blow knocks the person back on its own screen at once, and the host replays that knock with the velocity
// that the report carries: the report carries the velocity that the blow gave, and the place where the person stood.
TEST_F(HitCallsTest, AClientsBlowReportsTheVelocityThatItsKnockBackGave) {
    place(cop, player->tr->position().xy() + Vec2{0.6f, 0});
    runFrames(2);
    const Vec2 stood = cop->tr->position().xy();
    SentCalls& calls = sentCalls();
    calls = {.keep = true};
    asClient([&] {
        player->melee->meleeContainerTr->setRotation(0);
        player->melee->canDamage = true;
        player->melee->meleeHitbox->canHitMore = true;
        player->melee->meleeHitbox->HitObject(cop->agentSpriteTransform, false);
    });
    const int index = calls.names.indexOf("CmdMeleeHitAgent");
    ASSERT_GE(index, 0) << "the blow is reported";
    const std::string arguments = calls.arguments[index];
    calls = {};
    WireReader report(arguments);
    EXPECT_EQ(report.u32(), cop->objectNetID);
    report.f32();
    report.f32();
    EXPECT_GT(report.i32(), 0) << "a strength";
    const Vec2 place{report.f32(), report.f32()};
    const Vec2 velocity{report.f32(), report.f32()};
    EXPECT_LT(distance(place, stood), 0.01f);
    const Vec2 knocked = cop->rb->velocity();
    ASSERT_GT(knocked.length(), 1.0f) << "the blow knocked the person back here";
    EXPECT_LT(distance(velocity, knocked), 0.01f) << "the host replays the knock that this client gave";
}

TEST_F(HitCallsTest, AClientMayReportTheHitsOfAnNpcOnlyWhileItDrivesIt) {
    const CallRow* row = findCall(fnv1a("ObjectMult.CmdMeleeHitAgentNPC(uint,uint,Vector2,int,Vector2,Vector2)"));
    ASSERT_NE(row, nullptr);
    const auto client = makeShared<NetworkConnection>();
    client->connectionId = 5;
    client->verified = true;
    other->get<NetworkIdentity>()->connectionToClient = client;
    client->identity = other->get<NetworkIdentity>();
    WireWriter arguments;
    arguments.u32(cop->objectNetID);
    LoggedLines log;
    EXPECT_FALSE(senderMayRun(*row, *other->objectMult, client, std::string(arguments.bytes())));
    EXPECT_TRUE(log.has("Command CmdMeleeHitAgentNPC on")) << "the server logs the refusal";
    cop->mindControlAgent = other;
    EXPECT_TRUE(senderMayRun(*row, *other->objectMult, client, std::string(arguments.bytes())));
    cop->mindControlAgent = {};

    // The jump of a battle is the sender's own player's or a driven NPC's.
    cop->stomping = true;
    other->objectMult->OnCmdAgentJumpBattle(cop->objectNetID);
    EXPECT_FALSE(cop->jumped);
    cop->mindControlAgent = other;
    other->objectMult->OnCmdAgentJumpBattle(cop->objectNetID);
    EXPECT_TRUE(cop->jumped);
    EXPECT_TRUE(cop->stomping) << "its own flag is kept";
}

TEST_F(HitCallsTest, WaterAndJumpsOfAClientsPlayerAndReplayedKnockbacks) {
    other->objectMult->OnCmdGoUnderwater();
    EXPECT_TRUE(other->underWater());
    EXPECT_FALSE(other->clientRecentlyLandedOnWater) << "without a jump it only swims";
    other->objectMult->OnCmdAgentJump(false);
    EXPECT_TRUE(other->jumped);
    other->objectMult->OnCmdLandOnLand();
    EXPECT_FALSE(other->underWater());
    EXPECT_TRUE(other->clientRecentlyLandedOnLand);

    // On a client, a knock-back replays only while the agent's own transform is not streamed.
    gc->serverPlayer = false;
    const Vec2 before = cop->node()->position().xy();
    cop->networkTransform->setEnabled(true);
    cop->objectMult->OnRpcKnockBack({}, 10, false, player->objectNetID, {3, 0});
    runFrames(2);
    EXPECT_NEAR(cop->node()->position().x, before.x, 0.01f);
    cop->networkTransform->setEnabled(false);
    cop->objectMult->OnRpcKnockBack({}, 10, false, 987654, {3, 0});
    gc->serverPlayer = true;
    runFrames(5);
    EXPECT_GT(cop->node()->position().x, before.x + 0.05f) << "even without a knocker it is knocked";
}

}  // namespace
}  // namespace gorvanth
