// Movement hints and attacks online: what a peer sends when its agents turn, walk, shoot and throw, and how the
// server replays a client's shot with the client's bullet ids.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/physics/rigid_body.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/combat/combat_online_fixture.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "weapons/bullet.h"
#include "weapons/gun.h"
#include "weapons/melee.h"

namespace gorvanth {
namespace {

// Plays both ends of the wire in one host process: some steps run as the server, some with
// gc->serverPlayer off as a client would run them, and the OnCmd methods are called directly, as
// if a client's command had arrived. The tests of outgoing calls compare the call's name and the
// fields that remember what was last reported. The tests of incoming commands look in
// gc->bulletList for the ids they handed in, or at the thrower's inventory. The steps of a test
// share agents, weapons and floor, so what one step leaves behind is reset before the next.
class AttackCallsTest : public CombatOnlineTest {
protected:
    // An id without a bullet is simply left out, so callers check the size or expect an empty
    // list. A list entry may be a null reference, which is why it is tested before its id is read.
    static List<Ref<Bullet>> bulletsWith(const List<int>& ids) {
        List<Ref<Bullet>> found;
        for (const Ref<Bullet>& bullet : gc->bulletList) {
            if (bullet && ids.contains(bullet->bulletNetID)) {
                found.add(bullet);
            }
        }
        return found;
    }

    void arm(Ref<Agent> agent, std::string weapon) {
        const Shared<InvItem> item = give(agent, weapon);
        agent->inventory->EquipWeapon(item, false);
        runFrames(1);
    }
};

TEST_F(AttackCallsTest, ALoadingClientFacesSouthAndSaysSoOnceInTenCalls) {
    gc->loadComplete = false;
    player->playerDir = "E";
    // The influence angle changes too, yet each name caught below must be the rotation call: a
    // second call in the same step would come back as "several".
    player->setInfluenceAngle(player->influenceAngle() + 5);
    List<int> reports;
    for (int call = 1; call <= 20; ++call) {
        const std::string name = sentAsClient([&] { player->objectMult->ProvideRotationToServer(); });
        if (!name.empty()) {
            EXPECT_EQ(name, "CmdProvideRotationToServer");
            reports.add(call);
        }
        if (call == 9) {
            EXPECT_EQ(player->playerDir, "E") << "nine calls change nothing";
        }
    }
    // The test changes nothing between the calls, so the report at 20 comes from the count of
    // calls and not from a new facing.
    EXPECT_EQ(reports, (List<int>{10, 20}));
    EXPECT_EQ(player->playerDir, "S");
    EXPECT_EQ(player->previousPlayerDir, "S");
    EXPECT_FLOAT_EQ(player->rigidBody2D->rotation(), 270);
    gc->loadComplete = true;
    runFrames(1);
}

TEST_F(AttackCallsTest, FacingWalkingAndInfluenceGoOutOncePerChangeAndTheServerWritesOnlyWhatItDecides) {
    // The remembered facing and angle are made equal to the current ones, so the first call has
    // nothing to report. Otherwise whatever the spawn left there could send a call.
    player->previousPlayerDir = player->playerDir = "N";
    player->previousInfluenceAngle = player->influenceAngle();
    EXPECT_TRUE(sentAsClient([&] { player->objectMult->ProvideRotationToServer(); }).empty());
    player->playerDir = "SW";
    EXPECT_EQ(sentAsClient([&] { player->objectMult->ProvideRotationToServer(); }), "CmdProvideRotationToServer");
    EXPECT_TRUE(sentAsClient([&] { player->objectMult->ProvideRotationToServer(); }).empty());
    // Only the angle changes here, the facing SW having been reported already, so the influence
    // call goes out alone.
    player->setInfluenceAngle(player->influenceAngle() + 30);
    EXPECT_EQ(sentAsClient([&] { player->objectMult->ProvideRotationToServer(); }), "CmdProvideInfluenceAngleToServer");

    player->previousWalking = false;
    player->walking = true;
    EXPECT_EQ(sentAsClient([&] { player->objectMult->ProvideWalkingToServer(); }), "CmdProvideWalkingToServer");
    EXPECT_TRUE(sentAsClient([&] { player->objectMult->ProvideWalkingToServer(); }).empty());
    EXPECT_TRUE(sent([&] { player->objectMult->ProvideWalkingToServer(); }).empty()) << "the server sends none";

    // On the server: its own player's facing goes into the synchronized angle, a remote player's does not.
    player->playerDir = "W";
    EXPECT_TRUE(sent([&] { player->objectMult->ProvideRotationToServer(); }).empty());
    // Facing W is kept as 7. The server writes its own player's angle in place and sends no call
    // for it.
    EXPECT_EQ(player->syncAngle(), 7);
    other->setSyncAngle(0);
    // N against E leaves a change waiting for the remote player. The angle must stay 0, and the
    // remembered facing must stay N, so the server does not even count the change as reported.
    other->previousPlayerDir = "N";
    other->playerDir = "E";
    other->objectMult->ProvideRotationToServer();
    EXPECT_EQ(other->syncAngle(), 0) << "that player's client says where it faces";
    EXPECT_EQ(other->previousPlayerDir, "N");

    // The client's own word is what changes these on the server: the 4 goes into the synchronized
    // angle as it came.
    other->objectMult->OnCmdProvideRotationToServer(4);
    other->objectMult->OnCmdProvideWalkingToServer(true);
    EXPECT_EQ(other->syncAngle(), 4);
    EXPECT_TRUE(other->walking);
}

TEST_F(AttackCallsTest, AShotTravelsByItsTargetOrByThePointAheadAsItsKindSays) {
    struct Row {
        bulletStatus type;
        bool target;
        const char* call;
    };
    // Normal and Laser name the object they are aimed at. The other four kinds travel by a point
    // even with a target, and so does Normal when it has none.
    for (const Row row : {Row{bulletStatus::Normal, true, "RpcAttackProjectileObject"},
                          Row{bulletStatus::Laser, true, "RpcAttackProjectileObject"},
                          Row{bulletStatus::Rocket, true, "RpcAttackProjectilePos"},
                          Row{bulletStatus::Water2, true, "RpcAttackProjectilePos"},
                          Row{bulletStatus::FireExtinguisher, true, "RpcAttackProjectilePos"},
                          Row{bulletStatus::MindControl, true, "RpcAttackProjectilePos"},
                          Row{bulletStatus::Normal, false, "RpcAttackProjectilePos"}}) {
        SCOPED_TRACE(static_cast<int>(row.type));
        const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet(player->node()->position(), row.type, player);
        ASSERT_TRUE(bullet);
        // Starting from -1, outside the range of 0 to 9999 checked below, shows that the call
        // itself drew the id.
        bullet->bulletNetID = -1;
        const Ref<PlayfieldObject> target = row.target ? Ref<PlayfieldObject>(cop) : Ref<PlayfieldObject>();
        EXPECT_EQ(sent([&] { player->objectMult->MultAttackProjectile(target, bullet, false, false, false, 0); }),
                  row.call);
        EXPECT_GE(bullet->bulletNetID, 0);
        EXPECT_LT(bullet->bulletNetID, 10000);
    }
    const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet(player->node()->position(), bulletStatus::Normal, player);
    EXPECT_EQ(sentAsClient([&] { cop->objectMult->MultAttackProjectile(player, bullet, true, false, false, 0); }),
              "CmdAttackProjectileObjectNPC")
        << "an npc's shot goes through the local player's hub";
    gc->loadComplete = false;
    bullet->bulletNetID = -1;
    EXPECT_TRUE(sent([&] { player->objectMult->MultAttackProjectile(cop, bullet, false, false, false, 0); }).empty());
    EXPECT_EQ(bullet->bulletNetID, -1) << "no id is drawn before the floor has loaded";
    // The floor counts as loaded again before the frame runs, so that the frame does not run in
    // the loading state.
    gc->loadComplete = true;
    runFrames(1);
}

TEST_F(AttackCallsTest, AShotgunShotSendsThreeIdsAndTheServerFiresThemAtTheClientsPoints) {
    List<Ref<Bullet>> pellets;
    // Four pellets are one more than the call has ids for: the first two make the shot that is too
    // small, then all four are handed over and the first three are checked for ids.
    for (int pellet = 0; pellet < 4; ++pellet) {
        pellets.add(gc->spawnerMain->SpawnBullet(player->node()->position(), bulletStatus::Shotgun, player));
    }
    EXPECT_TRUE(sent([&] {
                    player->objectMult->MultAttackProjectileMore({}, {pellets[0], pellets[1]}, false, false, false);
                }).empty())
        << "fewer than three pellets";
    EXPECT_EQ(sent([&] { player->objectMult->MultAttackProjectileMore({}, pellets, false, false, false); }),
              "RpcAttackProjectilePosMore");
    for (int pellet = 0; pellet < 3; ++pellet) {
        EXPECT_GE(pellets[pellet]->bulletNetID, 0);
    }

    // The client's shot as the server takes it: its three pellets carry the client's ids.
    arm(other, "Shotgun");
    const Vec2 from = other->node()->position().xy();
    // The points lie two units above, to the right of and below the shooter: from (5, 5) they
    // would be (5, 7), (7, 5) and (5, 3).
    const List<Vec2> points = {from + Vec2{0, 2}, from + Vec2{2, 0}, from + Vec2{0, -2}};
    other->objectMult->OnCmdAttackProjectilePosMore(points, false, false, false, {9001, 9002, 9003});
    EXPECT_EQ(bulletsWith({9001, 9002, 9003}).size(), 3);
    // The replay must leave both lists empty, or the next shot would start with points and ids of
    // this one.
    EXPECT_TRUE(other->melee->attackPositionList.empty());
    EXPECT_TRUE(other->gun->bulletNetIDList.empty());

    // Two points with two ids and three points with four ids are each refused whole: not even the
    // pellets that have both a point and an id are fired.
    other->objectMult->OnCmdAttackProjectilePosMore({points[0], points[1]}, false, false, false, {9101, 9102});
    other->objectMult->OnCmdAttackProjectilePosMore(points, false, false, false, {9201, 9202, 9203, 9204});
    EXPECT_TRUE(bulletsWith({9101, 9102, 9201, 9202, 9203, 9204}).empty()) << "only three points with three ids";
}

TEST_F(AttackCallsTest, TheServerReplaysAClientsShotWithTheClientsBulletId) {
    arm(other, "Pistol");
    // The one flag that is true comes out as the bullet's rubber. Finding the bullet under 4321
    // shows that the server kept the client's id instead of drawing its own.
    other->objectMult->OnCmdAttackProjectileObject(cop->objectNetID, false, false, true, 4321, "");
    const List<Ref<Bullet>> shot = bulletsWith({4321});
    ASSERT_EQ(shot.size(), 1);
    EXPECT_TRUE(shot[0]->rubber);
    EXPECT_EQ(other->gun->clientNPCAngle, 0);
    EXPECT_EQ(other->gun->holdAttackAimPoint, cop->node()->position());

    // The target travels as a net id and has to be found again on the server; when that fails, no
    // bullet appears under the id sent.
    other->objectMult->OnCmdAttackProjectileObject(987654, false, false, false, 4322, "");
    EXPECT_TRUE(bulletsWith({4322}).empty()) << "a target that is not there";

    // A special shot of an agent without a shooting ability fires nothing and still aims the beam.
    const Vec2 point = other->node()->position().xy() + Vec2{1, 1};
    other->objectMult->AttackProjectilePos(point, true, false, false, 4323, "");
    EXPECT_TRUE(bulletsWith({4323}).empty());
    // The point has two coordinates on the wire and is kept with a z of 0.
    EXPECT_EQ(other->gun->holdAttackAimPoint, (Vec3{point.x, point.y, 0}));
}

TEST_F(AttackCallsTest, AClientThrowsAtAPointButNotAtATargetAndTheServerDropsTheLastOfAThrownItem) {
    const Shared<InvItem> knife = give(player, "Knife");
    EXPECT_TRUE(sentAsClient([&] { player->objectMult->ThrowItem(cop, false, knife); }).empty());
    EXPECT_EQ(sentAsClient([&] { player->objectMult->ThrowItem({}, true, knife); }), "CmdThrowItem");
    // The same throw that sent nothing as a client is sent by the server, so the role alone
    // decides.
    EXPECT_EQ(sent([&] { player->objectMult->ThrowItem(cop, false, knife); }), "RpcThrowItemAtObject");

    const Shared<InvItem> bottle = give(other, "Knife");
    const int id = bottle->itemNetID;
    // The item is named by its net id, and it leaves the inventory of the agent whose hub is
    // called.
    other->objectMult->DestroyItem(id);
    EXPECT_FALSE(other->inventory->InvItemList.contains(bottle));
}

// A client's throw spends the thrown stack on the server: from the hand once, and from the bag while a gun stays in
// hand, which keeps its ammunition; the last one of a stack goes with the client's destroy of it.
TEST_F(AttackCallsTest, TheServerSpendsOneOfTheThrownStackAndNotOfTheGunInHand) {
    const Shared<InvItem> pistol = give(other, "Pistol", 50);
    const Shared<InvItem> rocks = give(other, "Rock", 5);
    other->inventory->EquipWeapon(pistol, false);
    runFrames(1);
    const Vec2 ahead = other->tr->position().xy() + Vec2(2, 0);
    // The cooldown is cleared before each throw, because the throws come only a frame or so apart
    // and one could hold back the next. The flag is the client's word that this was its last rock.
    const auto throwRock = [&](bool noMoreLeft) {
        other->weaponCooldown = 0;
        other->objectMult->OnCmdThrowItem("Rock", ahead, rocks->itemNetID, noMoreLeft, 3);
        runFrames(1);
    };

    throwRock(false);
    // The counts start at 50 and 5, so a throw charged to the wrong stack shows: here the rocks go
    // from 5 to 4 and the pistol keeps its 50.
    EXPECT_EQ(pistol->invItemCount, 50);
    EXPECT_EQ(other->inventory->equippedWeapon, pistol) << "the gun stays in hand";
    EXPECT_EQ(rocks->invItemCount, 4);

    other->inventory->EquipWeapon(rocks, false);
    runFrames(1);
    throwRock(false);
    // From the hand the count goes from 4 to 3; spending it both as the held weapon and as the
    // thrown item would give 2.
    EXPECT_EQ(rocks->invItemCount, 3) << "one from the hand is spent once";
    EXPECT_EQ(pistol->invItemCount, 50);

    other->inventory->EquipWeapon(pistol, false);
    // With one rock left and the gun in hand again, the last throw has to empty the stack in the
    // bag and not touch the gun.
    rocks->invItemCount = 1;
    throwRock(true);
    EXPECT_FALSE(other->inventory->HasItem("Rock")) << "the last one went with the throw";
    EXPECT_EQ(pistol->invItemCount, 50);
    int flying = 0;
    for (const Ref<Item>& item : gc->itemList) {
        // The comparison adds 1 for each rock on the floor and 0 for anything else; null entries
        // and items without an inventory record stop before the name is read. Three throws make
        // three, the last one included.
        flying += item && item->invItem && item->invItem->invItemName == "Rock";
    }
    EXPECT_EQ(flying, 3);
}

}  // namespace
}  // namespace gorvanth
