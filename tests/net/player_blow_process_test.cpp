// Players who shoot each other in a game where they may hurt each other: a host that is the game in a process of its
// own, whose player turns on this guest's when the test says so, and a guest in this process whose player fires a
// pistol at the host's. Each blow goes through the gun, the bullet and the network as a player's does, and the health
// of both players must come out the same on both peers.
#include <chrono>
#include <limits>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/host_process_fixture.h"
#include "support/game_test.h"
#include "support/wall_clock.h"
#include "weapons/bullet.h"
#include "weapons/gun.h"
#include "weapons/melee.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class PlayerBlowProcess : public HostProcessTest {
protected:
    List<std::string> moreHostOptions() const override {
        return {"--shoot-when", shootFile(), "--report-when", games.folder("host") + "/report-now"};
    }

    std::string shootFile() const { return games.folder("host") + "/shoot"; }

    static Ref<Agent> hostPlayer() {
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player && player->playerColor() == 1) {
                return player;
            }
        }
        return {};
    }

    /// The host's report holds both players with the health that they have here.
    void expectHealthOnHost(const Json& report, float hostHealth, float myHealth) const {
        const Json hostThere = guestReportPlayer(report, 1);
        const Json meThere = guestReportPlayer(report, me->playerColor());
        ASSERT_FALSE(hostThere.is_null());
        ASSERT_FALSE(meThere.is_null());
        EXPECT_FLOAT_EQ(hostThere["health"].get<float>(), hostHealth) << "the host's player on the host and here";
        EXPECT_FLOAT_EQ(meThere["health"].get<float>(), myHealth) << "this guest's player on the host and here";
    }

    /// Waits until nothing more is on its way: no bullet in the air and both players' health here as it was for a
    /// second.
    void settle(const Ref<Agent>& a, const Ref<Agent>& b) {
        std::pair<float, float> last{-1, -1};
        int steady = 0;
        runFramesUntil(
            [&] {
                const std::pair<float, float> now{a->health, b->health};
                steady = now == last && gc->bulletList.empty() ? steady + 1 : 0;
                last = now;
                return steady >= 60;
            },
            wallClockLimit(10s));
    }
};

TEST_F(PlayerBlowProcess, AGuestsShotHurtsTheHostsPlayerAndTheHostsShotBackHurtsTheGuestsAlikeOnBothPeers) {
    ASSERT_TRUE(gc->pvp) << "players may hurt each other unless the host turns it off";
    const Ref<Agent> host = hostPlayer();
    ASSERT_TRUE(host);
    ASSERT_TRUE(runFramesUntil([&] { return host->health > 0 && me->health > 0; }, wallClockLimit(5s)));
    const float hostBefore = host->health;
    const float meBefore = me->health;

    // This guest's pistol shot at the host's player.
    me->inventory->DestroyAllItems();
    const Shared<InvItem> pistol = give(me, "Pistol", 50);
    me->inventory->EquipWeapon(pistol, false);
    gc->sessionDataBig->autoAim = "Off";
    runFrames(2);
    int frame = 0;
    int shots = 0;
    ASSERT_TRUE(runFramesUntil(
        [&] {
            if (host->health < hostBefore) {
                return true;
            }
            if (frame++ % 20 == 0 && standBeside(host, pistol)) {
                const int before = bulletsOf(me);
                me->gun->CheckAttack(false);
                shots += bulletsOf(me) > before ? 1 : 0;
            }
            return false;
        },
        wallClockLimit(20s)))
        << shots << " shots fired, the host's player stays at " << host->health;
    me->inventory->EquipWeapon(me->inventory->fist, false);
    settle(host, me);
    const float hostHurt = host->health;
    EXPECT_LT(hostHurt, hostBefore);
    EXPECT_FLOAT_EQ(me->health, meBefore) << "the shooter took no harm of its own shot";

    const Json seen = games.reportNow("host");
    ASSERT_FALSE(seen.is_null());
    ASSERT_NO_FATAL_FAILURE(expectHealthOnHost(seen, hostHurt, meBefore));

    // The host's player shoots back.
    writeFile(shootFile(), "shoot\n");
    ASSERT_TRUE(runFramesUntil([&] { return me->health < meBefore; }, wallClockLimit(30s)))
        << "this guest's player stays at " << me->health;
    EXPECT_TRUE(games.logShows("host", "Hit player 2", 10s)) << "the host learns what its shot did";
    settle(host, me);
    const float meHurt = me->health;
    EXPECT_LT(meHurt, meBefore);

    writeFile(doneFile("host"), "done\n");
    ASSERT_TRUE(games.wait("host", 30s));
    const Json last = games.report("host");
    expectHealthOnHost(last, host->health, meHurt);
    EXPECT_EQ(last["errors"], 0);
}

// A blow by hand is the host's to judge where the host's player is hit: the host sees this guest's swing on its copy
// of this guest's player, and its player takes the blow there when the swing reaches it.
TEST_F(PlayerBlowProcess, AGuestsBatBlowHurtsTheHostsPlayerAlikeOnBothPeers) {
    const Ref<Agent> host = hostPlayer();
    ASSERT_TRUE(host);
    ASSERT_TRUE(runFramesUntil([&] { return host->health > 0; }, wallClockLimit(5s)));
    const float hostBefore = host->health;
    const float meBefore = me->health;
    me->inventory->DestroyAllItems();
    const Shared<InvItem> bat = give(me, "BaseballBat", 200);
    me->inventory->EquipWeapon(bat, false);
    runFrames(2);
    // The player steps beside the host's and stands still long enough for the host's copy of it to arrive there,
    // then swings, as a player who walks up to another does.
    constexpr int kStepAndSwing = 60;
    constexpr int kSwingAt = 45;
    int frame = 0;
    int swings = 0;
    ASSERT_TRUE(runFramesUntil(
        [&] {
            if (host->currentHealth() < hostBefore) {
                return true;
            }
            const int step = frame++ % kStepAndSwing;
            const Vec2 at = host->tr->position().xy();
            if (step == 0) {
                place(me, at - Vec2(0.7F, 0));
            } else if (step == kSwingAt && !me->melee->attackAnimPlaying) {
                me->tr->setRotation(0);
                me->melee->meleeContainerTr->setRotation(0);
                me->weaponCooldown = 0;
                me->melee->Attack(host);
                ++swings;
            }
            return false;
        },
        wallClockLimit(20s)))
        << swings << " swings; the host's player stays at " << host->currentHealth() << ", the bat at "
        << bat->invItemCount;
    me->inventory->EquipWeapon(me->inventory->fist, false);
    settle(host, me);
    EXPECT_LT(host->health, hostBefore);
    EXPECT_LT(bat->invItemCount, 200) << "the blow wore the bat";

    writeFile(doneFile("host"), "done\n");
    ASSERT_TRUE(games.wait("host", 30s));
    const Json last = games.report("host");
    expectHealthOnHost(last, host->health, me->health);
    EXPECT_FLOAT_EQ(me->health, meBefore);
    EXPECT_EQ(last["errors"], 0);
}

}  // namespace
}  // namespace gorvanth
